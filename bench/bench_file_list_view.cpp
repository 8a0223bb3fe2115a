// The file list of 100,000 entries as the user sees it: read into a shown list (the model reset
// and one paint), a click on an entry far down, and a jump to the end, each with its repaint.
// Runs on Qt's offscreen platform.

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "BigFolder.h"
#include "ui/Application.h"
#include "ui/FileCtrl.h"
#include "ui/Forms.h"
#include "ui/qt/QtHost.h"

namespace {

BigFolder* folder = nullptr;

class ListForm : public TForm {
public:
    ListForm()
    {
        SetClientSize(400, 300);
        list = new TFileListBox(this);
        list->SetBounds(0, 0, 200, 218);
        list->SetDirectory(folder->path);
    }
    TFileListBox* list;
};

QAbstractItemView* viewOf(TFileListBox* list)
{
    return static_cast<QAbstractItemView*>(QtHost::WidgetOf(*list));
}

// Everything the change asked for is painted.
void paint(QAbstractItemView* view)
{
    view->viewport()->repaint();
    QApplication::processEvents();
}

ListForm* form = nullptr;

void BM_ReadIntoShownList(benchmark::State& state)
{
    QAbstractItemView* view = viewOf(form->list);
    for (auto _ : state) {
        form->list->Update();
        paint(view);
    }
    if (form->list->Count() != fileCount || view->model()->rowCount() != fileCount)
        state.SkipWithError("the view does not show every file");
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(BM_ReadIntoShownList)->Unit(benchmark::kMillisecond);

void BM_ClickFarDown(benchmark::State& state)
{
    QAbstractItemView* view = viewOf(form->list);
    int n = 0;
    for (auto _ : state) {
        form->list->userSelect(fileCount - 1 - (++n & 1), false, false);
        paint(view);
    }
}
BENCHMARK(BM_ClickFarDown)->Unit(benchmark::kMicrosecond);

void BM_ScrollEndAndBack(benchmark::State& state)
{
    QAbstractItemView* view = viewOf(form->list);
    QScrollBar* bar = view->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->maximum());
        paint(view);
        bar->setValue(0);
        paint(view);
    }
}
BENCHMARK(BM_ScrollEndAndBack)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BigFolder big;
    folder = &big;
    QApplication qtApp(argc, argv);
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    app.CreateOwnedForm(form);
    form->Show();
    QApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.SetHost(nullptr);
    return 0;
}
