// The resource number of an item's picture. Windows finds resources by 16-bit
// numbers, so the picture of an item whose id is above 65535 is stored under the
// low 16 bits of its id (the resource generator refuses two items meeting on one
// number). Every lookup of an item picture asks for this number.
#pragma once
#include <cstdint>

namespace catalogue {

constexpr unsigned ItemPictureNumber(int32_t itemId) {
    return static_cast<unsigned>(static_cast<uint32_t>(itemId) & 0xFFFFu);
}

}  // namespace catalogue
