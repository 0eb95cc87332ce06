#pragma once
// The list that holds a pack's pictures.
#include <memory>

#include "framework/base/vector.h"

namespace framework {

class Image;

/// The pictures of one pack by resource number; unused numbers hold null.
using ImageArray = Vector<std::shared_ptr<Image>>;

}  // namespace framework
