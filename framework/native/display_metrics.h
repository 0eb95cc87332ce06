// The display's density and size. The values are read at first use and again by Update; UI thread only.
#pragma once

namespace framework {

class DisplayMetrics {
public:
    static void Update();

    static float Density() { return Get().density; }
    static int DensityDPI() { return Get().densityDpi; }
    static int HeightPixels() { return Get().heightPixels; }
    static int WidthPixels() { return Get().widthPixels; }
    static float ScaledDensity() { return Get().scaledDensity; }
    static float XDPI() { return Get().xdpi; }
    static float YDPI() { return Get().ydpi; }

    struct Values {
        float density;
        int densityDpi;
        int heightPixels;
        int widthPixels;
        float scaledDensity;
        float xdpi;
        float ydpi;
    };
    /// What is stored here lasts until the next Update.
    static Values& Get();

private:
    static inline Values values_{};
    static inline bool filled_ = false;
};

}  // namespace framework
