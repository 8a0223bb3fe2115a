#include <cstdlib>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

constexpr int edgeGrip = 3; // how far from a section's right edge a press still grabs it

// Sections drawn across the whole height of the control. Dragging a section's right edge
// runs userTrack at the start, at every move and at the end; the component holds the width
// and the section takes it. The sections take no clicks.
class HeaderWidget : public QWidget {
public:
    HeaderWidget(THeaderControl& header, QWidget* parent) : QWidget(parent), header_(header)
    {
        setMouseTracking(true);
        // Opaque, as the controls it lies over must not show through.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const THeaderSections& sections = header_.Sections();
        int right = 0;
        for (int i = 0; i < sections.Count(); ++i) {
            const THeaderSection* s = sections[i];
            QStyleOptionHeader opt;
            opt.initFrom(this);
            opt.rect = QRect(s->Left(), 0, s->Width(), height());
            opt.section = i;
            opt.text = qtext::toQt(s->Text());
            opt.textAlignment = alignmentOf(s->Alignment()) | Qt::AlignVCenter;
            opt.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
            right = s->Left() + s->Width();
        }
        if (right < width()) {
            QStyleOption opt;
            opt.initFrom(this);
            opt.rect = QRect(right, 0, width() - right, height());
            style()->drawControl(QStyle::CE_HeaderEmptyArea, &opt, &p, this);
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const int x = int(e->position().x());
        track_ = edgeAt(x);
        if (track_ >= 0) {
            startX_ = x;
            startWidth_ = header_.Sections()[track_]->Width();
            header_.userTrack(track_, TSectionTrackState::tsTrackBegin, startWidth_);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const int x = int(e->position().x());
        if (tracking()) {
            header_.userTrack(track_, TSectionTrackState::tsTrackMove, startWidth_ + x - startX_);
            return;
        }
        if (e->buttons() == Qt::NoButton)
            setCursor(edgeAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        if (!tracking())
            return;
        const int section = track_;
        track_ = -1;
        header_.userTrack(section, TSectionTrackState::tsTrackEnd,
                          startWidth_ + int(e->position().x()) - startX_);
    }

private:
    bool tracking() const { return track_ >= 0; }

    static Qt::Alignment alignmentOf(TAlignment a)
    {
        switch (a) {
        case TAlignment::taRightJustify:
            return Qt::AlignRight;
        case TAlignment::taCenter:
            return Qt::AlignHCenter;
        case TAlignment::taLeftJustify:
            break;
        }
        return Qt::AlignLeft;
    }

    // The section whose right edge lies at x; the last one when several do (sections of no
    // width), so a section dragged down to nothing can be pulled open again.
    int edgeAt(int x) const
    {
        const THeaderSections& sections = header_.Sections();
        int found = -1;
        for (int i = 0; i < sections.Count(); ++i) {
            const THeaderSection* s = sections[i];
            if (std::abs(x - (s->Left() + s->Width())) <= edgeGrip)
                found = i;
        }
        return found;
    }
    THeaderControl& header_;
    int track_ = -1;
    int startX_ = 0;
    int startWidth_ = 0;
};

class QtHeaderPeer : public QtPeer {
public:
    QtHeaderPeer(THeaderControl& header, QWidget* parent)
        : QtPeer(header, new HeaderWidget(header, parent))
    {
    }

protected:
    void showItems() override { widget()->update(); }
    void showItem(int) override { widget()->update(); }
};

} // namespace

std::unique_ptr<QtPeer> makeHeaderPeer(THeaderControl& header, QWidget* parent)
{
    return std::make_unique<QtHeaderPeer>(header, parent);
}
