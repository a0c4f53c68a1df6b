#pragma once

// The category file under one key rule: reading a file twice into one
// dictionary gives what reading it once with its lines doubled gives, so
// nothing read depends on what the dictionary held before; a file refused
// for what it expands to adds nothing.
#include "FuzzSupport.h"

#include "core/TextFile.h"
#include "generators/CategoryFile.h"

namespace brevicor::fuzz {

inline void checkCategoryFile(const uint8_t *data, size_t size, CategoryFile::KeyRule rule)
{
    freshState();
    const QStringList lines = TextFile::linesOf(textOf(data, size));
    CIDictionary<QVariant> twice;
    if (!CategoryFile::readLines(lines, rule, twice)) {
        check(twice.keys().isEmpty(), "a refused file adds nothing");
        return;
    }
    check(CategoryFile::readLines(lines, rule, twice), "a file read once reads again");

    // Entries before the first category line belong to no category; in a
    // doubled file they would join the last category of the first copy.
    for (const QString &line : lines) {
        if (CategoryFile::isComment(line))
            continue;
        if (!CategoryFile::isCategoryLine(line))
            return;
        break;
    }
    CIDictionary<QVariant> doubled;
    // Doubled, the file may pass the bounds its single copy kept within.
    if (!CategoryFile::readLines(lines + lines, rule, doubled)) {
        check(doubled.keys().isEmpty(), "a refused file adds nothing");
        return;
    }
    check(doubled.keys() == twice.keys(), "a second reading adds no other keys");
    for (const QString &key : twice.keys())
        check(doubled.value(key) == twice.value(key), "a second reading appends to every entry list");
    if (rule == CategoryFile::KeyRule::FirstLetter) {
        for (const QString &key : twice.keys())
            check(key.size() <= 1 || key.endsWith(QLatin1String(" info")), "a first-letter key is one letter");
    }
}

} // namespace brevicor::fuzz
