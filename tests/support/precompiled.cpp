// Gives the precompiled header that all test programs share a translation unit of its own.
