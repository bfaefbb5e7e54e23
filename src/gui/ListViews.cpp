// Views of the list controls: the list box and the drive, folder and file lists of the recall
// picker. Names in the file-system lists come from this computer's file system and are shown
// in its encoding; the program gets them back as the bytes they are.

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

#include "gui/Cp1252.h"
#include "gui/ViewKinds.h"

namespace gui {

namespace {

QString fileSystemName(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// A list that reports the user's picks: a mouse click once, when the button is released over
// an item (also over the item that was selected already), and each change of the selection
// made with the keys. A selection that moves for any other reason (the list taking the focus,
// the program writing it) is not a pick.
class ListWidget : public QListWidget {
  public:
    using QListWidget::QListWidget;
    bool keying() const { return keying_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        keying_ = true;
        QListWidget::keyPressEvent(event);
        keying_ = false;
    }

  private:
    bool keying_ = false;
};

// Writes `texts` into the list unless it shows them already, then selects `selected`.
void showItems(QListWidget* w, const QStringList& texts, int selected) {
    bool same = w->count() == texts.size();
    for (int k = 0; same && k < texts.size(); ++k) same = w->item(k)->text() == texts[k];
    if (!same) {
        w->clear();
        w->addItems(texts);
    }
    if (selected >= 0 && selected < w->count()) {
        w->setCurrentRow(selected);
    } else {
        w->setCurrentRow(-1);
        w->clearSelection();
    }
}

// Routes the user's picks in a ListWidget to `pick(row)`.
template <class Pick>
void routePicks(ListWidget* w, Pick pick) {
    QObject::connect(w, &QListWidget::clicked, w,
                     [pick](const QModelIndex& index) { pick(index.row()); });
    QObject::connect(w, &QListWidget::currentRowChanged, w, [w, pick](int row) {
        if (w->keying() && row >= 0) pick(row);
    });
}

// ---- List box ----

// The width (pixels) that shows every item of `w` whole: its widest item, its frame and, when
// the items do not all fit into `height`, its vertical scroll bar.
int widthForItems(const QListWidget* w, int height) {
    const int frame = 2 * w->frameWidth();
    int itemsHeight = 0;
    for (int row = 0; row < w->count() && itemsHeight <= height - frame; ++row)
        itemsHeight += w->sizeHintForRow(row) + 2 * w->spacing();
    const int bar = itemsHeight > height - frame ? w->verticalScrollBar()->sizeHint().width() : 0;
    return w->sizeHintForColumn(0) + 2 * w->spacing() + frame + bar;
}

class ListBoxView : public ControlView {
  public:
    ListBoxView(forms::ListBox& list, Dispatcher& d) : ControlView(list, d), list_(list) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new ListWidget(parent);
        // A list box scrolls up and down only: an item wider than the list is cut at its
        // right edge, and no scroll bar takes room from the items at the bottom.
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        routePicks(w, [this](int row) { act([this, row] { list_.userClick(row); }); });
        return w;
    }
    void syncContent() override {
        QStringList texts;
        texts.reserve(list_.listCount());
        for (const std::string& item : list_.items()) texts.push_back(fromCp1252(item));
        showItems(static_cast<QListWidget*>(widget()), texts, list_.listIndex());
        fit();
    }
    void place(const QRect& rect) override {
        place_ = rect;
        fit();
    }

  private:
    // The list at its place, or, when it widens to its items, grown to the left as far as
    // they need and kept inside its container.
    void fit() {
        auto* w = static_cast<QListWidget*>(widget());
        QRect shown = place_;
        if (list_.WidensToItems) {
            const int wanted = widthForItems(w, shown.height());
            if (wanted > shown.width()) shown.setLeft(shown.right() + 1 - wanted);
            if (const QWidget* parent = w->parentWidget(); parent && !parent->rect().isEmpty()) {
                const QRect inside = parent->rect();
                if (shown.right() > inside.right()) shown.moveRight(inside.right());
                if (shown.left() < inside.left()) shown.setLeft(inside.left());
            }
        }
        if (w->geometry() != shown) w->setGeometry(shown);
    }

    forms::ListBox& list_;
    QRect place_;
};

// ---- Drive list ----

class DriveListView : public ControlView {
  public:
    DriveListView(forms::DriveListBox& list, Dispatcher& d) : ControlView(list, d), list_(list) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QComboBox(parent);
        QObject::connect(w, &QComboBox::activated, w, [this](int item) {
            act([this, root = list_.List(item)] { list_.userSelect(root); });
        });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QComboBox*>(widget());
        QStringList texts;
        int current = -1;
        for (int k = 0; k < list_.listCount(); ++k) {
            texts.push_back(fileSystemName(list_.List(k)));
            if (list_.List(k) == list_.drive()) current = k;
        }
        bool same = w->count() == texts.size();
        for (int k = 0; same && k < texts.size(); ++k) same = w->itemText(k) == texts[k];
        if (!same) {
            w->clear();
            w->addItems(texts);
        }
        w->setCurrentIndex(current);
    }

  private:
    forms::DriveListBox& list_;
};

// ---- Folder list ----

// Shows the folders from the root down to the open one, each indented one step further, then
// the open folder's sub-folders. Opening a folder (double click or Enter) makes it the path.
class DirListView : public ControlView {
  public:
    DirListView(forms::DirListBox& list, Dispatcher& d) : ControlView(list, d), list_(list) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QListWidget(parent);
        QObject::connect(w, &QListWidget::itemActivated, w, [this](QListWidgetItem* item) {
            const QByteArray path = item->data(Qt::UserRole).toByteArray();
            act([this, folder = path.toStdString()] { list_.userOpen(folder); });
        });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QListWidget*>(widget());
        const auto& chain = list_.pathChain();
        std::vector<std::string> paths(chain.begin(), chain.end());
        for (int k = 0; k < list_.listCount(); ++k) paths.push_back(list_.List(k));
        if (paths == shownPaths_) return;
        shownPaths_ = paths;
        w->clear();
        const int depthOfPath = static_cast<int>(chain.size()) - 1;
        for (std::size_t k = 0; k < paths.size(); ++k) {
            const bool above = k < chain.size();
            const int depth = above ? static_cast<int>(k) : depthOfPath + 1;
            const std::string& path = paths[k];
            std::string name = path == "/" ? path : path.substr(path.find_last_of('/') + 1);
            auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) +
                                             (above ? QStringLiteral("\u25BE ") : QString()) +
                                             fileSystemName(name));
            item->setData(Qt::UserRole, QByteArray::fromStdString(path));
            w->addItem(item);
        }
        w->setCurrentRow(depthOfPath);
    }

  private:
    forms::DirListBox& list_;
    std::vector<std::string> shownPaths_;
};

// ---- File list ----

class FileListView : public ControlView {
  public:
    FileListView(forms::FileListBox& list, Dispatcher& d) : ControlView(list, d), list_(list) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new ListWidget(parent);
        routePicks(w, [this](int row) { act([this, row] { list_.userClick(row); }); });
        return w;
    }
    void syncContent() override {
        QStringList texts;
        for (int k = 0; k < list_.listCount(); ++k) texts.push_back(fileSystemName(list_.List(k)));
        showItems(static_cast<QListWidget*>(widget()), texts, list_.listIndex());
    }

  private:
    forms::FileListBox& list_;
};

}  // namespace

std::unique_ptr<ControlView> makeListBoxView(forms::ListBox& list, Dispatcher& dispatcher) {
    return std::make_unique<ListBoxView>(list, dispatcher);
}
std::unique_ptr<ControlView> makeDriveListView(forms::DriveListBox& list, Dispatcher& dispatcher) {
    return std::make_unique<DriveListView>(list, dispatcher);
}
std::unique_ptr<ControlView> makeDirListView(forms::DirListBox& list, Dispatcher& dispatcher) {
    return std::make_unique<DirListView>(list, dispatcher);
}
std::unique_ptr<ControlView> makeFileListView(forms::FileListBox& list, Dispatcher& dispatcher) {
    return std::make_unique<FileListView>(list, dispatcher);
}

}  // namespace gui
