#pragma once
// The class-wide table DATA of a catalogue kind: one record per TYPE value, in ascending
// TYPE order, built on first use and never changed. Records are handed out by reference.
#include <cstddef>
#include <map>

template <class Record>
class CatalogueTable {
  public:
    using Key = typename Record::TYPE;
    using Map = std::map<Key, Record>;

    constexpr CatalogueTable() = default;

    // Every TYPE value has a row, so a lookup cannot miss.
    const Record& operator[](Key type) const { return map().at(type); }
    const Record& at(Key type) const { return map().at(type); }
    bool contains(Key type) const { return map().contains(type); }
    std::size_t size() const { return map().size(); }
    // Pairs of (TYPE, record) in ascending TYPE order.
    typename Map::const_iterator begin() const { return map().begin(); }
    typename Map::const_iterator end() const { return map().end(); }

  private:
    // A function-local table: ready before the first use, whatever the start-up order.
    static const Map& map() {
        static const Map table = Record::makeTable();
        return table;
    }
};
