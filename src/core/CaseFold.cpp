#include "core/CaseFold.h"

#include <algorithm>
#include <numeric>

namespace brevicor {

namespace {

constexpr qsizetype NotAscii = -2;
constexpr qsizetype AlreadyFolded = -1;

// Where plain ASCII text first needs folding (its first capital), or that
// it needs none, or that it is not plain ASCII.
qsizetype firstToFold(QStringView text)
{
    qsizetype firstUpper = AlreadyFolded;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return NotAscii;
        if (firstUpper < 0 && c >= u'A' && c <= u'Z')
            firstUpper = i;
    }
    return firstUpper;
}

// Lowers the ASCII capitals of `out` from `from` on.
void lowerAscii(QString &out, qsizetype from)
{
    QChar *chars = out.data();
    for (qsizetype i = from, n = out.size(); i < n; ++i)
        if (chars[i].unicode() >= u'A' && chars[i].unicode() <= u'Z')
            chars[i] = QChar(char16_t(chars[i].unicode() + (u'a' - u'A')));
}

} // namespace

QString CaseFold::folded(const QString &text)
{
    const qsizetype from = firstToFold(text);
    if (from == NotAscii)
        return text.toCaseFolded();
    if (from == AlreadyFolded)
        return text;
    QString out = text;
    lowerAscii(out, from);
    return out;
}

void CaseFold::foldInto(QStringView text, QString &out)
{
    // resize keeps the storage `out` has, and folding a string no one else
    // holds changes it in place.
    out.resize(text.size());
    std::copy(text.begin(), text.end(), out.begin());
    out = std::move(out).toCaseFolded();
}

namespace {

// A name with its accents taken off and its letter case folded.
QString listingKey(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_SpacingCombining &&
            c.category() != QChar::Mark_Enclosing)
            bare += c;
    return CaseFold::folded(bare);
}

} // namespace

QList<qsizetype> CaseFold::listingOrder(const QStringList &names)
{
    QStringList keys;
    keys.reserve(names.size());
    for (const QString &name : names)
        keys.append(listingKey(name));
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int byKey = keys.at(a).compare(keys.at(b)); byKey != 0)
            return byKey < 0;
        return names.at(a) < names.at(b);
    });
    return order;
}

} // namespace brevicor
