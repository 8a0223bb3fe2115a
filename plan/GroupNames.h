#pragma once
// How a group run builds its names: each selected entry's name from the page's settings and
// the counter, kept in one store for the whole run.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plan/Plan.h"

// The run's names, each ended by a NUL so that it goes to the system as it stands, in blocks
// that never move: a name's view stays good for the whole run, and no name costs a block of
// its own.
class TNameStore {
public:
    std::string_view Add(std::initializer_list<std::string_view> parts);

private:
    static constexpr std::size_t blockSize = 256 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

// The sequence number as "%d" writes it, or "%0<width>d" with leading zeros: the sign first,
// then zeros up to the width. Written without the format machinery, since a run formats one
// number per file.
class TSequenceNumber {
public:
    explicit TSequenceNumber(int width) : width_(width) {}
    std::string_view Of(int n);

private:
    int width_;
    char text_[40];
};

// The new extension of a run that changes it: "." and the typed text, at most 255 bytes and
// never cut inside a character.
std::string NewGroupExtension(const std::string& typed);

// One entry's new name by the settings, added to the store. newExt is NewGroupExtension's.
std::string_view GroupName(const TGroupSettings& settings, const std::string& newExt,
                           std::string_view entry, std::string_view number, TNameStore& store);
