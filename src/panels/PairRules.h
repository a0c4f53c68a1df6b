#pragma once

#include "panels/RowAlignment.h"

namespace brevicor {

// What pairing a row of one list (`from`) with a row of another (`to`)
// makes of what the caller did to the rows of `to` (RowAlignment::Side::
// fate), the rules every reading of the lists and every weighing of a
// whole pairing share. The lists are held, not copied.
class PairRules
{
public:
    using Side = RowAlignment::Side;
    using Fate = Side::Fate;

    PairRules(const Side &from, const Side &to) : m_a(from), m_b(to) {}

    // Rows alike hold the same fields, whatever their ticks; the same row
    // the same tick as well.
    bool alike(int a, int b) const { return m_a.fields.at(a) == m_b.fields.at(b); }
    bool same(int a, int b) const { return alike(a, b) && m_a.ticks.at(a) == m_b.ticks.at(b); }
    Fate fate(int b) const { return m_b.fate.isEmpty() ? Fate::Kept : m_b.fate.at(b); }

    // Whether pairing a row of `from` with one of `to` meets the caller's
    // change of that row: where the caller deleted it, unless `from` holds
    // it as it was; where the caller changed it, unless `from` holds its
    // fields and its tick each as they were or as the caller made them (so
    // a tick set there as here, beside an edit made here, meets nothing).
    int meetOf(int a, int b) const;
    // Whether a row of `from` holds the row of `to` as the caller changed
    // it, where the caller did.
    int sharedOf(int a, int b) const;

protected:
    const Side &m_a;
    const Side &m_b;
};

} // namespace brevicor
