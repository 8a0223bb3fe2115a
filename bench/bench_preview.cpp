// The group run's preview beside the plan it shows, for every file of a folder, each timed in
// a fresh process:
//
//   bench_preview plan FOLDER      plans the group run over all of FOLDER's files (prefix
//                                  "g", the stem kept, five digits from 1), as the preview
//                                  plans it: every new name asked of the disk
//   bench_preview preview FOLDER   the same plan, then the preview window made, shown and
//                                  painted on the display
//
// Both print "ms=..." for their work alone, from the plan's start; the folder's reading into
// the list and Qt's start are not timed.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>

#include "Measure.h"
#include "forms/preview.h"
#include "plan/Plan.h"
#include "ui/Application.h"
#include "ui/FileCtrl.h"
#include "ui/qt/QtHost.h"

namespace {

TGroupSettings settings()
{
    TGroupSettings s;
    s.Prefix = "g";
    s.Start = 1;
    s.Width = 5;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "plan") != 0 && std::strcmp(argv[1], "preview") != 0)) {
        std::fprintf(stderr, "usage: bench_preview plan|preview FOLDER\n");
        return 2;
    }
    const bool preview = std::strcmp(argv[1], "preview") == 0;
    if (::chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);

    TFileListBox list(nullptr);
    list.SetMultiSelect(true);
    std::vector<TListedEntry> entries;
    entries.reserve(std::size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back({list.ItemView(i), true, TShownAs::FileOrLink});
    TPreviewForm* form = nullptr;
    app.CreateOwnedForm(form);
    QApplication::processEvents();

    const double start = bench::nowMs();
    const TPlan plan = PlanGroupRun(list.Directory(), entries, settings(), TDiskCheck::Whole);
    if (preview) {
        ShowPlan(*form, plan);
        form->Show();
        form->Repaint();
    }
    const double ms = bench::nowMs() - start;
    if (plan.Rows().size() != entries.size() || plan.Refused() != 0) {
        std::fprintf(stderr, "the plan is not the one measured\n");
        return 1;
    }
    std::printf("rows=%zu ms=%.3f\n", entries.size(), ms);
    app.SetHost(nullptr);
    return 0;
}
