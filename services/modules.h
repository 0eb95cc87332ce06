// The parts that persio-services is made of, started in the order of the table.
#pragma once

#include <span>

namespace services {

class Host;

struct Module {
    const char* name;
    void (*start)(Host& host);
};

std::span<const Module> Modules();

}  // namespace services
