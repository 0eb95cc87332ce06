// A typed record whose numbers and texts are masked in memory. Its bytes are those of a Property.
#pragma once

#include "framework/io/secure_int.h"
#include "framework/io/secure_long.h"
#include "framework/io/secure_string.h"
#include "framework/io/typed_record.h"

namespace framework {

class SecureProperty : public TypedRecord<SecureProperty, SecureInt, SecureLong, SecureString> {
public:
    SecureProperty() = default;
    SecureProperty(Vector<SecureProperty> pros, const Vector<int>& ints, const Vector<int64_t>& lngs,
                   const Vector<std::string>& strs, const Vector<Bytes>& bins);

    using TypedRecord::SetData;
    void SetData(const Vector<int>& data);
    void SetData(const Vector<int64_t>& data);
    void SetData(const Vector<std::string>& data);
};

}  // namespace framework
