#pragma once
// What a plan holds besides its rows and moves: the names' store, and the journal's run, whose
// reading of the folder starts while the plan is still being made.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "journal/Journal.h"
#include "plan/GroupNames.h"
#include "plan/Plan.h"

struct TPlan::TState {
    std::string folder;
    TNameStore names;
    std::vector<TPlanRow> rows;
    std::vector<TShownAs> shownAs; // of each row
    std::vector<TPlannedMoveView> moves;
    std::vector<std::size_t> moveRows;
    // Per row: the row whose old name its new name is, which has to move away first; -1 for
    // none. A ring's first row waits for it only with its last move, from the temporary name.
    std::vector<int> holders;
    // The moves to or from a ring's temporary name, in the moves' order: (move, whether it
    // starts from the temporary name). The moves are made without looking at their rows.
    std::vector<std::pair<std::size_t, bool>> temporaryMoves;
    std::size_t refused = 0;
    TJournalRun journal;
    // When the folder's listing was read ahead: a plan shown for a while before it is carried
    // out has the folder read again, at the time of its moves.
    std::chrono::steady_clock::time_point madeAt = std::chrono::steady_clock::now();
    bool carriedOut = false;

    // The system's text for a refusal, kept once per reason in the store.
    std::string_view ReasonOf(DWORD error);
    std::vector<std::pair<DWORD, std::string_view>> reasons;
};

// The steps a plan is made in, in this order: each row's new name is refused where it cannot
// be given, as soon as it is built (the row is at hand then); then, over the rows in list
// order, two rows for one name, names held by what stays, and the order of the moves (chains
// from their free end, rings by way of a temporary name).
void RefuseBadName(TPlan::TState& plan, TPlanRow& row);
void OrderMoves(TPlan::TState& plan, TDiskCheck check);

// Marks a row refused with the system's text for the code.
void Refuse(TPlan::TState& plan, TPlanRow& row, DWORD error);
