#pragma once
// What the file controls share beyond the folder services: when a list reads its folder.

#include <string>
#include <vector>

#include "platform/Folder.h"
#include "platform/Mask.h"
#include "ui/NameList.h"

class TControl;

namespace filectrl {

// Whether a list reads its folder now: once its form has been shown (or it has no form); before
// that a change of folder, mask or mode is only recorded.
bool ReadsNow(const TControl& list, bool firstShown);

// The files of a folder that a mask takes, gathered as the folder's entries go by, in the
// folder's own order; a file that matches two patterns is there twice. Hidden names and
// anything but files are left out. Without keepNames only their sum is kept.
class FileGather {
public:
    explicit FileGather(const std::string& mask, bool keepNames = true);
    void Take(const char* name, EnteredFolder::Kind kind);
    TNameList Names;
    TNameSum Sum;

private:
    bool keepNames_;
    std::vector<TWildcard> wildcards_;
    std::string scratch_; // the name as the matching takes it, without a block per name
};

} // namespace filectrl
