#include "core/CaseFold.h"

#include <gtest/gtest.h>

using brevicor::CaseFold;

namespace {

// Texts whose folding takes each way: plain ASCII with and without
// capitals, letters beyond ASCII, a character that folds into ASCII and one
// beyond the 16-bit range.
const char16_t *const foldCases[] = {
    u"",
    u"already folded: a-z 0-9 [`{@]",
    u"Mixed CASE ascii @[`{",
    u"A",
    u"Ärger ÜBER Zoë",
    u"STRASSE Straße",
    u"ΣΊΣΥΦΟΣ",
    u"\u212A kelvin",                 // KELVIN SIGN folds to "k"
    u"\U00010400 Deseret \U00010428", // folds beyond the 16-bit range
    u"x::Y::\u00C9",
};

class Folding : public testing::TestWithParam<const char16_t *>
{
};

TEST_P(Folding, AgreesWithQtsCaseFolding)
{
    const QString text = QString::fromUtf16(GetParam());
    EXPECT_EQ(CaseFold::folded(text), text.toCaseFolded());
    QString out = QStringLiteral("left over from before, and longer than most");
    CaseFold::foldInto(text, out);
    EXPECT_EQ(out, text.toCaseFolded());
}

INSTANTIATE_TEST_SUITE_P(CaseFold, Folding, testing::ValuesIn(foldCases));

TEST(CaseFold, AFoldedTextIsSharedNotCopied)
{
    const QString text = QStringLiteral("nothing to fold here");
    EXPECT_EQ(CaseFold::folded(text).constData(), text.constData());
}

TEST(CaseFold, FoldingIntoATextReusesItsStorageAndLeavesItsCopiesAlone)
{
    QString out;
    out.reserve(64);
    const QChar *storage = out.constData();
    CaseFold::foldInto(u"First Text", out);
    EXPECT_EQ(out, QStringLiteral("first text"));
    CaseFold::foldInto(u"SHORT", out);
    EXPECT_EQ(out, QStringLiteral("short"));
    EXPECT_EQ(out.constData(), storage);

    const QString kept = out;
    CaseFold::foldInto(u"Another", out);
    EXPECT_EQ(kept, QStringLiteral("short"));
    EXPECT_EQ(out, QStringLiteral("another"));
}

} // namespace
