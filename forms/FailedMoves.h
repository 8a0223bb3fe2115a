#pragma once
// The moves the file system refused, told to the user in one box after a run or an undo: the
// first few by name, the rest as a count, so a large run cannot make the box endless.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Translate.h"

class TFailedMoves {
public:
    explicit TFailedMoves(std::string heading) : heading_(std::move(heading)) {}

    // reason: why the move from one name to the other was refused, without a line break.
    void Add(const std::string& from, const std::string& to, const std::string& reason)
    {
        Add(from + " -> " + to + ": " + reason);
    }
    // line: one move's "from -> to: reason" as it was made up elsewhere.
    void Add(std::string line)
    {
        ++count_;
        if (lines_.size() < maxListed)
            lines_.push_back(std::move(line));
    }
    bool Empty() const { return count_ == 0; }
    std::string Message() const
    {
        std::string text = heading_;
        for (const std::string& line : lines_)
            text += "\n" + line;
        if (count_ > lines_.size())
            text += "\n" + l10n::translate("TFailedMoves", "... and %n more", nullptr,
                                           int(count_ - lines_.size()));
        return text;
    }

private:
    static constexpr std::size_t maxListed = 10;
    std::string heading_;
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};
