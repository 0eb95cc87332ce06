/*
 * Builds a record from ready-made lists, one SetData call for each, moving in all but the byte
 * arrays.
 */
#include "framework/io/property.h"

namespace framework {

Property::Property(Vector<Property> pros, Vector<int> ints, Vector<int64_t> lngs, Vector<std::string> strs,
                   const Vector<Bytes>& bins) {
    SetData(std::move(ints));
    SetData(std::move(lngs));
    SetData(std::move(strs));
    SetData(bins);
    SetData(std::move(pros));
}

}  // namespace framework
