#pragma once
// The class-wide table DATA of a catalogue kind: one record per TYPE value, in ascending
// TYPE order, read from the catalogue files on first use and never changed. Records are
// handed out by reference.
#include <cstddef>
#include <map>

template <class Record>
class CatalogueTable {
  public:
    using Key = typename Record::TYPE;
    using Map = std::map<Key, Record>;

    constexpr CatalogueTable() = default;

    // Every value the code names has a row (a catalogue without one is not played).
    const Record& operator[](Key type) const { return map().at(type); }
    const Record& at(Key type) const { return map().at(type); }
    bool contains(Key type) const { return map().contains(type); }
    std::size_t size() const { return map().size(); }
    // Pairs of (TYPE, record) in ascending TYPE order.
    typename Map::const_iterator begin() const { return map().begin(); }
    typename Map::const_iterator end() const { return map().end(); }

  private:
    // The catalogue's rows, read from its files on first use.
    static const Map& map() { return Record::table(); }
};
