#include "framework/text/latin_letters.h"

namespace framework {

bool IsLatinLetter(char32_t code) {
    constexpr char32_t TIMES = U'×', DIVIDED = U'÷';
    if ((code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z')) return true;
    // Latin-1 letters and Latin Extended-A and B.
    return code >= U'À' && code <= U'ɏ' && code != TIMES && code != DIVIDED;
}

}  // namespace framework
