// The picture a catalogue record carries once the picture workers have built it.
#pragma once
#include <memory>

namespace Gdiplus {
class Bitmap;
}

namespace catalogue {

// Shared ownership keeps the records free of GDI+ headers: the deleter is fixed where
// the bitmap is created, so a record can be destroyed where Bitmap is incomplete.
// Null until a picture worker fills it.
using Picture = std::shared_ptr<Gdiplus::Bitmap>;

}  // namespace catalogue
