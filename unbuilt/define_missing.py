"""Writes a C++ file that defines the functions a library calls but nobody has written yet.

    define_missing.py OUTPUT.cpp ARCHIVE...      the library in question comes last

Each definition reports a fault. One declared `void` then returns, so that the rest of the frame can be
looked at; any other throws, having no result to give. unbuilt.txt in the build folder lists them all.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OWN_FUNCTION = re.compile(r"_ZNK?(8platform|9framework|4game|6online|5drive)")


def symbols(option, archives):
    listing = subprocess.run(["nm", "-j", "-g", "-p", option, *archives], capture_output=True, text=True)
    return set(listing.stdout.split())


def demangle(names):
    text = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    text = text.replace("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "string")
    return text.replace("[abi:cxx11]", "").splitlines()


def void_function_names():
    """The names, bare and as Class::name, that are only ever declared with no result."""
    void, other = set(), set()
    for folder in ("platform", "framework", "game", "online"):
        for header in (ROOT / folder).rglob("*.h"):
            for part in re.split(r"^(?:class|struct) ", header.read_text(), flags=re.M):
                owner = re.match(r"\w*", part).group()
                for result, name in re.findall(r"([\w>*&]+) ([A-Z]\w*)\(", part):
                    (void if result == "void" else other).update({name, f"{owner}::{name}"})
    return void - other


def main():
    output, archives = Path(sys.argv[1]), sys.argv[2:]
    called = symbols("--undefined-only", archives[-1:])
    missing = sorted(filter(OWN_FUNCTION.match, called - symbols("--defined-only", archives)))
    void = void_function_names() if missing else set()
    lines, names = ['#include "platform/fault.h"'], []
    for number, (symbol, signature) in enumerate(zip(missing, demangle(missing))):
        if "(" not in signature:
            continue
        name = signature.split("(")[0]
        scopes = name.split("::")
        returns = scopes[-1] in void or "::".join(scopes[-2:]) in void
        then = "" if returns else f'throw std::logic_error("{name} is not built yet");'
        lines.append(f'__attribute__((weak)) void Unbuilt{number}() asm("{symbol}");')
        lines.append(f'void Unbuilt{number}() {{ platform::ReportFault("not built yet: {name}"); {then} }}')
        names.append(signature + "\n")
    output.parent.mkdir(exist_ok=True)
    output.write_text("#include <stdexcept>\n" + "\n".join(lines) + "\n")
    output.with_suffix(".txt").write_text("".join(names))
    everything = "".join(path.read_text() for path in sorted(output.parent.glob("*.txt")))
    (output.parent.parent / "unbuilt.txt").write_text(everything)


main()
