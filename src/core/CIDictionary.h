#pragma once

#include "core/CaseFold.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevicor {

// A dictionary whose keys compare without regard to letter case. It keeps the
// spelling a key was first stored with and the order in which keys arrived,
// because the lists that are built from it show keys in that order.
template <typename V> class CIDictionary
{
public:
    struct Entry
    {
        QString key;
        V value;
    };

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    bool hasKey(const QString &key) const { return m_index.contains(fold(key)); }

    // The stored value, or a default-constructed one when the key is absent.
    V value(const QString &key, const V &fallback = V()) const
    {
        const auto it = m_index.constFind(fold(key));
        return it == m_index.cend() ? fallback : m_entries.at(*it).value;
    }

    std::optional<V> lookup(const QString &key) const
    {
        const auto it = m_index.constFind(fold(key));
        if (it == m_index.cend())
            return std::nullopt;
        return m_entries.at(*it).value;
    }

    // Replaces the value of an existing key in place (keeping its first
    // spelling and position) or appends a new entry.
    void insert(const QString &key, const V &value)
    {
        const QString folded = fold(key);
        const auto it = m_index.constFind(folded);
        if (it != m_index.cend()) {
            m_entries[*it].value = value;
            return;
        }
        m_index.insert(folded, m_entries.size());
        m_entries.append({key, value});
    }

    bool remove(const QString &key)
    {
        const auto it = m_index.find(fold(key));
        if (it == m_index.end())
            return false;
        const qsizetype at = *it;
        m_index.erase(it);
        m_entries.removeAt(at);
        for (auto &pos : m_index)
            if (pos > at)
                --pos;
        return true;
    }

    // Removes every listed key that is present, in one pass over the
    // entries however many there are; the number removed.
    int removeKeys(const QStringList &keys)
    {
        QList<bool> gone(m_entries.size(), false);
        int removed = 0;
        for (const QString &key : keys) {
            const auto it = m_index.find(fold(key));
            if (it == m_index.end())
                continue;
            gone[*it] = true;
            m_index.erase(it);
            ++removed;
        }
        if (removed == 0)
            return 0;
        QList<qsizetype> moved(m_entries.size(), -1);
        qsizetype kept = 0;
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (gone.at(i))
                continue;
            moved[i] = kept;
            if (kept != i)
                m_entries[kept] = std::move(m_entries[i]);
            ++kept;
        }
        m_entries.erase(m_entries.begin() + kept, m_entries.end());
        for (auto &pos : m_index)
            pos = moved.at(pos);
        return removed;
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    // Keys with their original spelling, in insertion order.
    QStringList keys() const
    {
        QStringList out;
        out.reserve(m_entries.size());
        for (const auto &e : m_entries)
            out.append(e.key);
        return out;
    }

    const QList<Entry> &entries() const { return m_entries; }

private:
    static QString fold(const QString &key) { return CaseFold::folded(key); }

    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

} // namespace brevicor
