// Views of the simple controls: labels, text boxes, command buttons, check boxes, option
// buttons, frames and images.

#include <functional>
#include <limits>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "gui/Cp1252.h"
#include "gui/Look.h"
#include "gui/ViewKinds.h"

namespace gui {

namespace {

QColor screenColor(forms::Color color) {
    return toQColor(color, QApplication::palette());
}

// Gives a widget its background and text colours. A disabled control keeps the desktop's
// greyed text, as the old controls did, but its own background.
void setColors(QWidget* widget, QPalette::ColorRole backRole, forms::Color back,
               QPalette::ColorRole textRole, forms::Color text) {
    QPalette palette = widget->palette();
    const QColor backColor = screenColor(back);
    const QColor textColor = screenColor(text);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, backRole, backColor);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, textRole, textColor);
    if (palette != widget->palette()) widget->setPalette(palette);
}

Qt::Alignment textAlignment(int alignment) {
    switch (alignment) {
        case forms::kAlignRight:
            return Qt::AlignRight;
        case forms::kAlignCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// ---- Label ----

// The smallest a label's caption is drawn, as a share of its font's size.
constexpr qreal kLeastCaptionScale = 0.75;

// `font`, or a smaller size of it down to kLeastCaptionScale of its size, in which `caption`,
// broken at blanks, fits into `room`: the largest that fits, else the smallest.
QFont captionFont(const QFont& font, const QString& caption, const QRect& room, int flags) {
    const qreal points = font.pointSizeF();
    if (caption.isEmpty() || room.isEmpty() || points <= 0) return font;
    QFont shown = font;
    for (qreal size = points; size >= points * kLeastCaptionScale; size -= 0.25) {
        shown.setPointSizeF(size);
        const QRect needed = QFontMetrics(shown).boundingRect(
            QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2), flags, caption);
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    return shown;
}

class LabelView : public ControlView {
  public:
    LabelView(forms::Label& label, Dispatcher& d) : ControlView(label, d), label_(label) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QLabel(parent);
        w->setTextFormat(Qt::PlainText);
        w->setWordWrap(true);  // the old labels broke long captions at blanks
        w->setAutoFillBackground(true);
        w->setMargin(0);
        w->setIndent(0);
        return w;
    }
    // The font is given with the caption, whose length it may depend on.
    void applyFont(const QFont& font) override { font_ = font; }
    void syncContent() override {
        auto* w = static_cast<QLabel*>(widget());
        setColors(w, QPalette::Window, label_.BackColor, QPalette::WindowText, label_.ForeColor);
        const Qt::Alignment alignment = textAlignment(label_.Alignment) | Qt::AlignTop;
        w->setAlignment(alignment);
        w->setFrameStyle(label_.BorderStyle == forms::kBorderNone ? QFrame::NoFrame
                                                                  : QFrame::Panel | QFrame::Sunken);
        const QString caption = fromCp1252(label_.Caption.get());
        if (w->text() != caption) w->setText(caption);
        // A caption longer than the label has lines for is drawn smaller, so that it shows
        // whole.
        const QFont font = captionFont(font_, caption, w->contentsRect(),
                                       static_cast<int>(alignment) | Qt::TextWordWrap);
        if (w->font() != font) w->setFont(font);
    }

  private:
    forms::Label& label_;
    QFont font_;
};

// ---- Text box ----

class TextBoxView : public ControlView {
  public:
    TextBoxView(forms::TextBox& box, Dispatcher& d) : ControlView(box, d), box_(box) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QLineEdit(parent);
        QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& text) {
            act([this, typed = toCp1252(text)] { box_.userEdit(typed); });
        });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QLineEdit*>(widget());
        setColors(w, QPalette::Base, box_.BackColor, QPalette::Text, box_.ForeColor);
        w->setAlignment(textAlignment(box_.Alignment) | Qt::AlignVCenter);
        w->setFrame(box_.BorderStyle != forms::kBorderNone);
        // Only a real change is written, so the cursor stays where the user is typing.
        const QString text = fromCp1252(box_.Text.get());
        if (w->text() != text) w->setText(text);
    }

  private:
    forms::TextBox& box_;
};

// ---- Command button ----

class ButtonView : public ControlView {
  public:
    ButtonView(forms::CommandButton& button, Dispatcher& d)
        : ControlView(button, d), button_(button) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QPushButton(parent);
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w,
                         [this] { act([this] { button_.userClick(); }); });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QPushButton*>(widget());
        setColors(w, QPalette::Button, button_.BackColor, QPalette::ButtonText, forms::kButtonText);
        const QString caption = plainCaption(button_.Caption.get());
        if (w->text() != caption) w->setText(caption);
    }

  private:
    forms::CommandButton& button_;
};

// ---- Check box ----

// The program's check boxes are the race markers: each lies over a race button, a little
// larger, and is shown over the race on screen so that its button cannot be pressed again. A
// box and caption drawn over the button would hide the button's colour and repeat its
// caption, so a check box is drawn as a frame around what lies beneath it, heavier when
// checked; a click on it is still the user's click on the box.
class MarkerWidget : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void()> onClick;

    void setState(int value) {
        if (value == value_) return;
        value_ = value;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = QApplication::palette();
        const int width = value_ == forms::kUnchecked ? 1 : 2;
        QPen pen(isEnabled() ? pal.color(QPalette::Shadow) : pal.color(QPalette::Mid), width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int inset = width / 2;
        p.drawRect(rect().adjusted(inset, inset, -inset - (width % 2), -inset - (width % 2)));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick)
            onClick();
    }

  private:
    int value_ = forms::kUnchecked;
};

class CheckBoxView : public ControlView {
  public:
    CheckBoxView(forms::CheckBox& box, Dispatcher& d) : ControlView(box, d), box_(box) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new MarkerWidget(parent);
        w->onClick = [this] { act([this] { box_.userClick(); }); };
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<MarkerWidget*>(widget());
        w->setState(box_.Value);
        w->setToolTip(fromCp1252(box_.Caption.get()));
    }

  private:
    forms::CheckBox& box_;
};

// ---- Option button ----

class OptionView : public ControlView {
  public:
    OptionView(forms::OptionButton& option, Dispatcher& d)
        : ControlView(option, d), option_(option) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QRadioButton(parent);
        // The control decides which option of a container is chosen, not the widget.
        w->setAutoExclusive(false);
        QObject::connect(w, &QRadioButton::clicked, w,
                         [this] { act([this] { option_.userClick(); }); });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QRadioButton*>(widget());
        w->setText(plainCaption(option_.Caption.get()));
        w->setChecked(option_.Value);
    }

  private:
    forms::OptionButton& option_;
};

// ---- Frame ----

// A frame draws its background and, with a border, an etched box with its caption on the top
// edge; a borderless frame draws only its background.
class FrameWidget : public QWidget {
  public:
    using QWidget::QWidget;

    void setLook(QColor back, QColor text, bool border, QString caption) {
        if (back == back_ && text == text_ && border == border_ && caption == caption_) return;
        back_ = back;
        text_ = text;
        border_ = border;
        caption_ = std::move(caption);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), back_);
        if (!border_) return;
        const QFontMetrics metrics(font());
        const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        const QPalette& pal = QApplication::palette();
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(pal.color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (caption_.isEmpty()) return;
        const int width = metrics.horizontalAdvance(caption_) + 4;
        const QRect label(6, 0, width, metrics.height());
        p.fillRect(label, back_);
        p.setPen(text_);
        p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }

  private:
    QColor back_;
    QColor text_;
    bool border_ = false;
    QString caption_;
};

class FrameView : public ControlView {
  public:
    FrameView(forms::Frame& frame, Dispatcher& d) : ControlView(frame, d), frame_(frame) {}

  protected:
    bool eager() const override { return true; }
    QWidget* create(QWidget* parent) override { return new FrameWidget(parent); }
    void syncContent() override {
        static_cast<FrameWidget*>(widget())->setLook(
            screenColor(frame_.BackColor), screenColor(frame_.ForeColor),
            frame_.BorderStyle != forms::kBorderNone, fromCp1252(frame_.Caption.get()));
    }

  private:
    forms::Frame& frame_;
};

// ---- Image ----

class ImageView : public ControlView {
  public:
    ImageView(forms::Image& image, Dispatcher& d) : ControlView(image, d), image_(image) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new QLabel(parent);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<QLabel*>(widget());
        w->setScaledContents(image_.Stretch);
        if (image_.Picture.get() == shownPicture_) return;
        shownPicture_ = image_.Picture.get();
        // A picture is a file of this computer, so its name is in the file system's encoding.
        QPixmap picture;
        if (!shownPicture_.empty())
            picture.load(QFile::decodeName(QByteArray::fromStdString(shownPicture_)));
        w->setPixmap(picture);
    }

  private:
    forms::Image& image_;
    std::string shownPicture_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(forms::Label& label, Dispatcher& dispatcher) {
    return std::make_unique<LabelView>(label, dispatcher);
}
std::unique_ptr<ControlView> makeTextBoxView(forms::TextBox& box, Dispatcher& dispatcher) {
    return std::make_unique<TextBoxView>(box, dispatcher);
}
std::unique_ptr<ControlView> makeButtonView(forms::CommandButton& button, Dispatcher& dispatcher) {
    return std::make_unique<ButtonView>(button, dispatcher);
}
std::unique_ptr<ControlView> makeCheckBoxView(forms::CheckBox& box, Dispatcher& dispatcher) {
    return std::make_unique<CheckBoxView>(box, dispatcher);
}
std::unique_ptr<ControlView> makeOptionView(forms::OptionButton& option, Dispatcher& dispatcher) {
    return std::make_unique<OptionView>(option, dispatcher);
}
std::unique_ptr<ControlView> makeFrameView(forms::Frame& frame, Dispatcher& dispatcher) {
    return std::make_unique<FrameView>(frame, dispatcher);
}
std::unique_ptr<ControlView> makeImageView(forms::Image& image, Dispatcher& dispatcher) {
    return std::make_unique<ImageView>(image, dispatcher);
}

}  // namespace gui
