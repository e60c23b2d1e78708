#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

// Bytes handed to code that reads files: a file of this process's own in memory-backed /dev/shm.
inline std::string WriteFuzzFile(const uint8_t* data, size_t size, const char* name) {
    static const unsigned process = std::random_device{}();
    const std::string path = "/dev/shm/veltrom-fuzz-" + std::to_string(process) + "-" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

// A broken property is a finding: stop here so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                      \
    do {                                                                           \
        if (!(condition)) {                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                          \
        }                                                                          \
    } while (0)
