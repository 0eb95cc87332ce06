// The application's packaged assets, kept in the folder "Data/".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/input_stream.h"
#include "framework/base/vector.h"

namespace framework {

/// Names are case-sensitive. Safe from any thread.
class AssetReader {
public:
    static bool Exist(std::string_view file);
    /// Null when the asset is missing.
    static std::unique_ptr<InputStream> GetInputStream(std::string_view file);
    static std::optional<Bytes> GetData(std::string_view file);

    /// The paths under which a pack may hold `file`, best first: by density, then by language.
    static Vector<std::string> GetAccessFilesList(std::string_view file);
    /// With `encrypt`, top-level ".dat" and ".bytes" files are deciphered as they are read.
    static void SetSecurity(Vector<int64_t> crcTable, bool encrypt);

    /// 0 (ldpi) to 3 (xhdpi) for a display density, where 1.0 is 160 dots per inch.
    static int DensityClass(float density);
    /// The display's density is measured at the first lookup and kept; the next lookup measures it again.
    static void ForgetDensity();

private:
    static std::optional<Bytes> _getData(std::string_view file);

    static inline Vector<int64_t> crcTable_;
    static inline bool encrypt_ = false;
};

}  // namespace framework
