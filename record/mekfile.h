// The byte layout of a mech file as named offsets, and the in-memory image it is decoded
// from. The one place that knows where a field stands; every reader goes through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qvn::record {

inline constexpr int kMekImageSize = 1001;
using MekImage = std::array<std::uint8_t, kMekImageSize>;

// Offsets from the start of the file. Every header field is four bytes of which only the
// first is read.
namespace mekfile {
inline constexpr int tons = 0;
inline constexpr int engfactor = 4;
inline constexpr int jumpjets = 8;
inline constexpr int heatsinks = 12;
inline constexpr int wepcount = 16;
inline constexpr int ammocount = 20;

// Eight location blocks of 40 bytes follow the header.
inline constexpr int first_block = 24;
inline constexpr int block_size = 40;
// Offsets within a block.
inline constexpr int armor = 0;
inline constexpr int reararmor = 4;
inline constexpr int crits = 12;  // twelve two-byte item codes, low byte first
inline constexpr int slot_count = 12;
inline constexpr int critcount = 36;

// Weapon entries, then ammunition entries, 8 bytes each with the item code first; then
// the name field.
inline constexpr int entries = 344;
inline constexpr int entry_size = 8;
inline constexpr int namefield_size = 25;
}  // namespace mekfile

// The eight locations in file order.
enum class Location { head, rtorso, ctorso, ltorso, rarm, larm, rleg, lleg };
inline constexpr std::array<Location, 8> kLocations = {
    Location::head, Location::rtorso, Location::ctorso, Location::ltorso,
    Location::rarm, Location::larm,   Location::rleg,   Location::lleg};

constexpr int block_start(Location location) {
    return mekfile::first_block + mekfile::block_size * static_cast<int>(location);
}

// Only the three torsos carry rear armour.
constexpr bool has_reararmor(Location location) {
    return location == Location::rtorso || location == Location::ctorso ||
           location == Location::ltorso;
}

// The byte at index of the image; an index outside it reads as 0, so that counts that
// point past the image never read beyond it.
constexpr std::uint8_t image_byte(const MekImage& image, long index) {
    if (index < 0 || index >= kMekImageSize) return 0;
    return image[static_cast<std::size_t>(index)];
}

}  // namespace qvn::record
