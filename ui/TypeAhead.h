#pragma once
// Typing letters in a list jumps to the next entry that starts with them, without regard to
// case. Letters typed in quick succession make one prefix; the same letter typed again goes on
// to the next entry that starts with it.

#include <functional>
#include <string>

class TTypeAhead {
public:
    // A character typed at a time in milliseconds: the entry to make current, or -1 for none.
    int Find(const std::function<std::string(int)>& item, int count, int current,
             const std::string& ch, unsigned long at);

private:
    std::string prefix_; // folded to lower case
    unsigned long last_ = 0;
    bool typing_ = false;
};
