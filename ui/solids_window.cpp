/*
 * Shows a colour model's solid, and on request a second one beside it, with controls to turn, cut
 * and label them. Both pictures come from view_; the second only swaps the solid, in SecondView().
 * A control, a key, a drag or an animation frame alters view_ and calls Changed(), which sets the
 * controls from it, rewrites words and marks, and leaves the drawing to a timer. The marks come
 * from found_, pointed_ and crossPointed_, which MarkFound() places on the solids. Changed() uses
 * the widgets and both timers, so the constructor makes them first.
 */
#include "ui/solids_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>
#include <cmath>

#include "gui/announcer.h"
#include "gui/t_bitmap.h"
#include "gui/t_image.h"
#include "picture/diagrams.h"
#include "picture/solid_words.h"
#include "picture/words.h"
#include "picture/cube_to_hexcone.h"
#include "ui/beside.h"
#include "ui/picture_file.h"
#include "ui/solid_labels_painter.h"
#include "ui/solid_pictures.h"
#include "ui/solid_picture.h"

namespace {

// The cut sliders count in hundredths: 40 stands for a cut at 0.40.
constexpr int kNoCut = 100;         // the cut slider's top: nothing cut away
constexpr double kDragDegrees = 0.5;  // a turn for each pixel the pointer moves
constexpr int kKeyStep = 5;
// Degrees for an arrow key with Shift; also the page step of the sliders, where on a cut it means
// 0.15.
constexpr int kLargeKeyStep = 15;
// Offered in this order as the save dialog's filters; the index of the chosen filter picks the
// scale.
constexpr int kSaveScales[] = {1, 2, 4, 8};

// Brings an angle into the range from 0 up to, but not including, 360: 725 gives 5 and -30 gives
// 330. fmod keeps the sign of its argument, hence the added turn; a tiny negative such as -1e-20
// then rounds to exactly 360, which the last line turns into 0.
double OfATurn(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    return d >= 360 ? 0 : d;
}

// Made without a parent: the layout it is put into hands it to a widget of the window, which then
// owns it.
QSlider* Slider(Qt::Orientation orientation, int lowest, int highest) {
    auto* slider = new QSlider(orientation);
    slider->setRange(lowest, highest);
    slider->setPageStep(kLargeKeyStep);
    return slider;
}

}  // namespace

SolidsWindow::SolidsWindow(QWidget* owner, picture::Language language) : QWidget(owner, Qt::Window), language_(language) {
    setWindowTitle(tr("Colour solids"));
    // The readout's tool tips also while the main window has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    Build();
    // With an interval of zero this fires once the events already waiting are handled, so a burst
    // of changes costs one drawing.
    draw_ = new QTimer(this);
    draw_->setSingleShot(true);
    draw_->setInterval(0);
    connect(draw_, &QTimer::timeout, this, [this] { Draw(); });
    // Each change restarts this half second, so a drag is spoken of once, when it rests, and not
    // at each step.
    settled_ = new QTimer(this);
    settled_->setSingleShot(true);
    settled_->setInterval(500);
    connect(settled_, &QTimer::timeout, this, [this] { announcer_->Announce(QString::fromStdString(picture::SolidViewWords(view_, language_))); });
    // Build() leaves the sliders at values of their own; this sets them from view_. Both calls are
    // made directly rather than through Changed(), so that making the window does not start the
    // spoken description.
    ShowControls();
    Draw();
}

// A picture of a solid, with the readout's tips and the probe; the arrow
// keys turn the view (with Ctrl they move the probe). The first picture's
// view is view_, the second's SecondView().
TImage* SolidsWindow::MakePicture(const QString& name) {
    auto* picture = new TImage(this);
    // The blank bitmap gives the picture its canvas, at the size in which Draw() later has the
    // solid painted.
    TBitmap blank;
    blank.SetWidth(render::kSolidPictureSize);
    blank.SetHeight(render::kSolidPictureSize);
    picture->Picture().SetGraphic(blank);
    picture->resize(render::kSolidPictureSize, render::kSolidPictureSize);
    picture->EnableProbe(QPoint(render::kSolidPictureSize / 2, render::kSolidPictureSize / 2));
    picture->setFocusPolicy(Qt::StrongFocus);
    // Events reach eventFilter() before the picture itself; dragging and the arrow keys turn the
    // view there.
    picture->installEventFilter(this);
    picture->setAccessibleName(name);
    // The comparison with second_ runs when a hint is asked for, not here, where second_ is not
    // yet assigned. So one lambda serves both pictures, and it reads the view as it is at that
    // moment.
    const auto viewOf = [this, picture] { return picture == second_ ? SecondView() : view_; };
    picture->PixelHint = [this, viewOf](QPoint pixel) {
        return QString::fromStdString(picture::SolidReadout(viewOf(), pixel.x(), pixel.y(), language_));
    };
    // Runs with the pixel pointed at, or with none. Without a sample from SolidAt() the colour
    // stays empty. Either picture may set the shared cross mark, but only the one that set it may
    // clear it; otherwise the pointer leaving one picture could wipe out a mark just set from the
    // other.
    picture->OnHint = [this, picture, viewOf](std::optional<QPoint> pixel) {
        std::optional<picture::Rgb> colour;
        if (pixel)
            if (const auto sample = render::SolidAt(viewOf(), pixel->x(), pixel->y()))
                colour = picture::Rgb{colour::RedOf(sample->colour), colour::GreenOf(sample->colour), colour::BlueOf(sample->colour)};
        // Marked on the other solid, where its point is in view there.
        if (colour || crossFrom_ == picture) {
            crossPointed_ = colour;
            crossFrom_ = colour ? picture : nullptr;
            Describe();  // the words and the marks
        }
        // Passed on even when empty, so that the owner also hears that no colour is pointed at any
        // more.
        if (OnPointColour) OnPointColour(colour);
    };
    // The labels, on screen only.
    picture->PaintOver = [this, picture](QPainter& painter) {
        // Reads the labels that the last Draw() worked out, so they match the canvas and not a
        // view changed since.
        if (labelsOn_) PaintSolidLabels(painter, picture == second_ ? secondLabels_ : firstLabels_);
    };
    return picture;
}

// Makes the widgets, lays them out and connects the model, the sliders and the boxes last. Filling
// them and setting their ranges therefore does not reach the handlers, which would call Changed()
// before the constructor has made its timers.
void SolidsWindow::Build() {
    picture_ = MakePicture(tr("Colour solid"));
    second_ = MakePicture(tr("Solid compared"));
    second_->hide();
    picture_->OnProbe = [this](std::optional<QPoint> probe) { DescribeProbe(probe, true); };
    second_->OnProbe = [this](std::optional<QPoint> probe) {
        if (!probe) return;
        const std::string readout = picture::SolidProbeReadout(SecondView(), probe->x(), probe->y(), language_);
        second_->setAccessibleDescription(QString::fromStdString(readout));
        announcer_->Announce(QString::fromStdString(picture::OneLine(readout, language_)));
    };
    picture_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each command is both an entry in the picture's context menu, which lists the picture's
    // actions, and a shortcut that works wherever in the window the focus is.
    const auto command = [this](const QString& text, QKeySequence key, auto run) {
        auto* action = new QAction(text, picture_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        picture_->addAction(action);
    };
    command(tr("Copy"), QKeySequence::Copy, [this] { CopyPicture(); });
    command(tr("Save As\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SavePicture(); });
    // Escape only hides the window, so the view, the cuts and the compared solid are as they were
    // left when it is shown again. The action belongs to the window and not to the picture, which
    // keeps it out of the context menu.
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::hide);
    addAction(close);

    model_ = new QComboBox;
    // The entries must stand in the order of render::Solid's values, because the chosen index is
    // cast to that type. The same holds for compare_, whose leading "None" shifts its entries by
    // one.
    model_->addItems({tr("HSV hexcone"), tr("HLS double hexcone"), tr("RGB cube")});
    turn_ = Slider(Qt::Horizontal, 0, 359);
    tilt_ = Slider(Qt::Horizontal, -90, 90);
    // Between them the two ranges leave out the useless ends: the upper cut runs from 0.01 to
    // none, the lower from none to 0.99.
    cut_ = Slider(Qt::Vertical, 1, kNoCut);
    cutBelow_ = Slider(Qt::Vertical, 0, kNoCut - 1);  // 0: nothing cut away from below
    section_ = new QCheckBox(tr("&Hue section"));
    sectionHue_ = Slider(Qt::Horizontal, 0, 359);
    auto* side = new QPushButton(tr("From the si&de"));
    auto* above = new QPushButton(tr("From a&bove"));
    auto* diagonal = new QPushButton(tr("Along the &grey diagonal"));
    showIt_ = new QPushButton(tr("Show &it"));
    labels_ = new QCheckBox(tr("L&abels"));
    compare_ = new QComboBox;
    compare_->addItems({tr("None"), tr("HSV hexcone"), tr("HLS double hexcone"), tr("RGB cube")});
    auto* hsvBesideHls = new QPushButton(tr("HSV beside HLS"));
    auto* cubeBesideHexcone = new QPushButton(tr("Cube beside hexcone"));
    auto* play = new QPushButton(QString::fromStdString(std::string(picture::Text(picture::Word::CubeToHexconeTitle, language_))));
    pause_ = new QPushButton(tr("&Pause"));
    replay_ = new QPushButton(tr("&Replay"));
    pause_->hide();
    replay_->hide();
    // The animation's sentence, two lines kept for it so that nothing moves when it speaks.
    stage_ = new QLabel;
    stage_->setWordWrap(true);
    stage_->setMinimumHeight(stage_->fontMetrics().lineSpacing() * 2);
    frames_ = new QTimer(this);
    // A tick only asks for a frame; which one is shown depends on the time elapsed. Late ticks
    // therefore skip frames and do not slow the animation down.
    frames_->setInterval(16);
    connect(frames_, &QTimer::timeout, this, [this] { PlayFrame(); });
    // What the solids show: the core's paragraphs, as the picture's What's This and at a press.
    QStringList paragraphs;
    for (const std::string& paragraph : picture::SolidsExplanation(language_)) paragraphs << QString::fromStdString(paragraph);
    const QString explanation = paragraphs.join("\n\n");
    auto* explain = new QPushButton(QString::fromStdString(std::string(picture::Text(picture::Word::SolidsShowTitle, language_))));
    words_ = new QLabel;
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for four lines is kept, so that text growing from one line to four does not push down
    // what stands below it.
    words_->setMinimumHeight(words_->fontMetrics().lineSpacing() * 4);
    auto* keys = new QLabel(QString::fromStdString(std::string(picture::Text(picture::Word::SolidKeys, language_))));
    keys->setWordWrap(true);
    announcer_ = new Announcer(this);

    auto* form = new QFormLayout;
    form->addRow(tr("&Model:"), model_);
    form->addRow(tr("&Turn:"), turn_);
    form->addRow(tr("T&ilt:"), tilt_);
    form->addRow(section_, sectionHue_);
    form->addRow(tr("&Compare with:"), compare_);
    auto* views = new QHBoxLayout;
    for (QPushButton* button : {side, above, diagonal}) views->addWidget(button);
    auto* pairs = new QHBoxLayout;
    for (QPushButton* button : {hsvBesideHls, cubeBesideHexcone}) pairs->addWidget(button);
    pairs->addStretch(1);
    auto* playing = new QHBoxLayout;
    for (QPushButton* button : {play, pause_, replay_}) playing->addWidget(button);
    playing->addStretch(1);
    auto* cutLabel = new QLabel(tr("&Level cut"));
    cutLabel->setBuddy(cut_);
    auto* belowLabel = new QLabel(tr("Cut from belo&w"));
    belowLabel->setBuddy(cutBelow_);
    cuts_ = new QWidget;
    cutsLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, cuts_);
    cutsLayout_->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{cutLabel, cut_, belowLabel, cutBelow_}) cutsLayout_->addWidget(widget, 0);
    // Takes both pictures over as its children and places them by hand, so they are in no layout
    // of this window.
    pictures_ = new SolidPictures(this, picture_, second_);
    // The controls and the words in a column of their own, scrolled where the window is small.
    auto* column = new QWidget;
    auto* controls = new QVBoxLayout(column);
    controls->addLayout(form);
    controls->addLayout(views);
    controls->addLayout(pairs);
    controls->addWidget(labels_, 0, Qt::AlignLeft);
    controls->addLayout(playing);
    controls->addWidget(showIt_, 0, Qt::AlignLeft);
    controls->addWidget(explain, 0, Qt::AlignLeft);
    controls->addWidget(stage_);
    controls->addWidget(words_);
    controls->addWidget(keys);
    controls->addStretch(1);
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Wide enough for the controls without scrolling, where there is room.
    scroll->setMinimumWidth(std::min(column->sizeHint().width(), 120));
    scroll_ = scroll;
    // SetNarrow() changes the direction of this layout and of cutsLayout_, which is why both are
    // kept in members.
    body_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    body_->addWidget(pictures_, 1);
    body_->addWidget(cuts_, 0);
    body_->addWidget(scroll, 0);
    // The form made these labels itself from the row texts, so they have to be asked for again to
    // be aligned.
    for (QWidget* label : {form->labelForField(model_), form->labelForField(turn_), form->labelForField(tilt_)})
        if (auto* text = qobject_cast<QLabel*>(label)) text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    turn_->setAccessibleName(tr("Turn"));
    tilt_->setAccessibleName(tr("Tilt"));
    cut_->setAccessibleName(tr("Level cut"));
    cutBelow_->setAccessibleName(tr("Cut from below"));
    sectionHue_->setAccessibleName(tr("Hue of the section"));
    model_->setAccessibleName(tr("Model"));
    compare_->setAccessibleName(tr("Compare with"));
    setTabOrder(picture_, model_);

    connect(model_, &QComboBox::currentIndexChanged, this, [this](int index) {
        view_.solid = static_cast<render::Solid>(index);
        Changed();
    });
    connect(turn_, &QSlider::valueChanged, this, [this](int value) { Turn(value, view_.elevation); });
    connect(tilt_, &QSlider::valueChanged, this, [this](int value) { Turn(view_.azimuth, value); });
    // The slider's top means no cut: 100 empties view_.cut, while 40 makes it 0.40.
    connect(cut_, &QSlider::valueChanged, this, [this](int value) {
        view_.cut = value >= kNoCut ? std::nullopt : std::optional(value / 100.0);
        Changed();
    });
    // Here the bottom means no cut. A value at or above the upper cut is taken for the moment;
    // Changed() then pulls it below that cut and moves the slider back to match.
    connect(cutBelow_, &QSlider::valueChanged, this, [this](int value) {
        view_.cutBelow = value <= 0 ? std::nullopt : std::optional(value / 100.0);
        Changed();
    });
    // The slider keeps the hue it last showed while the section is off, so switching the section
    // on again brings that hue back.
    connect(section_, &QCheckBox::toggled, this, [this](bool on) {
        view_.hueSection = on ? std::optional<double>(sectionHue_->value()) : std::nullopt;
        Changed();
    });
    connect(sectionHue_, &QSlider::valueChanged, this, [this](int value) {
        if (view_.hueSection) view_.hueSection = value;
        Changed();
    });
    // Index 0 is no comparison; index 2, the HLS double hexcone, becomes the solid of value 1.
    connect(compare_, &QComboBox::currentIndexChanged, this, [this](int index) {
        SetCompared(index <= 0 ? std::nullopt : std::optional(static_cast<render::Solid>(index - 1)));
    });
    connect(labels_, &QCheckBox::toggled, this, [this](bool on) { SetLabels(on); });
    // Keeps the angle, the cuts and the section in force. Writing view_ directly is enough, since
    // SetCompared() ends in Changed().
    connect(hsvBesideHls, &QPushButton::clicked, this, [this] {
        view_.solid = render::Solid::Hexcone;
        SetCompared(render::Solid::DoubleHexcone);
    });
    // Unlike the pair above, this replaces the whole view: azimuth 270, elevation 90, with both
    // cuts and the section taken away.
    connect(cubeBesideHexcone, &QPushButton::clicked, this, [this] {
        view_ = {render::Solid::Cube, 270, 90, std::nullopt, std::nullopt, std::nullopt};
        SetCompared(render::Solid::Hexcone);
    });
    connect(play, &QPushButton::clicked, this, [this] { PlayCubeToHexcone(); });
    connect(replay_, &QPushButton::clicked, this, [this] { PlayCubeToHexcone(); });
    // StopPlaying() stores the time played so far in played_, so going on only needs the clock
    // started afresh. Paused at 3.2 seconds, the animation resumes from 3.2, however long the
    // pause lasted.
    connect(pause_, &QPushButton::clicked, this, [this] {
        if (frames_->isActive()) {
            StopPlaying();
            pause_->setText(tr("Go o&n"));
        } else {
            clock_.start();
            frames_->start();
            pause_->setText(tr("&Pause"));
        }
    });
    connect(side, &QPushButton::clicked, this, [this] { Turn(view_.azimuth, 0); });
    connect(above, &QPushButton::clicked, this, [this] { Turn(270, 90); });
    // Along the solid's own grey axis (the cube's diagonal): the model stays as chosen.
    connect(diagonal, &QPushButton::clicked, this, [this] { Turn(270, 90); });
    picture_->setWhatsThis(explanation);
    connect(explain, &QPushButton::clicked, this, [this, explanation] {
        QWhatsThis::showText(picture_->mapToGlobal(picture_->rect().center()), explanation, picture_);
    });
    // MarkFound() shows this button only while the found colour is out of view. The new view goes
    // through Changed(), which has the marks worked out again and hides the button once the colour
    // is in view.
    connect(showIt_, &QPushButton::clicked, this, [this] {
        if (found_) SetView(render::ViewShowing(view_, found_->r, found_->g, found_->b));
    });
}

// Takes the view as given, without the wrapping and clamping that Turn() does.
void SolidsWindow::SetView(const render::SolidView& view) {
    view_ = view;
    Changed();
}

// The sliders, the drag, the arrow keys and the view buttons come through here, so they may pass
// sums that are out of range: an azimuth of 350 + 15 becomes 5, and an elevation of 95 stops at
// 90.
void SolidsWindow::Turn(double azimuth, double elevation) {
    view_.azimuth = OfATurn(azimuth);
    view_.elevation = std::clamp(elevation, -90.0, 90.0);
    Changed();
}

// Records the change: the controls follow at once, the picture at the next
// turn of the event loop, the announcement once changes stop for a moment.
void SolidsWindow::Changed() {
    // A change by hand stops the animation where it is.
    if (!inFrame_ && frames_->isActive()) {
        // PlayFrame() calls Changed() as well; without the test of inFrame_ each frame would stop
        // the animation it belongs to.
        StopPlaying();
        pause_->hide();
    }
    // The slab keeps something: the cut from below stays a step under the cut from above.
    const int top = view_.cut ? static_cast<int>(std::lround(*view_.cut * 100)) : kNoCut;
    // With the upper cut at 0.40, top is 40 and a lower cut of 0.55 becomes 0.39. With it at 0.01,
    // top is 1 and no step is left beneath, so the lower cut is dropped. This has to come before
    // ShowControls(), which puts the corrected value on the slider.
    if (view_.cutBelow && *view_.cutBelow >= view_.cut.value_or(1))
        view_.cutBelow = top > 1 ? std::optional((top - 1) / 100.0) : std::nullopt;
    ShowControls();
    Describe();
    // A drawing already waiting will read the newest view_, so it need not be asked for again.
    if (!draw_->isActive()) draw_->start();
    settled_->start();
}

void SolidsWindow::ShowControls() {
    // Setting a slider would otherwise run its handler, which writes the rounded value back: an
    // azimuth of 10.5 after a drag of one pixel would become 11. It would also call Changed()
    // again from within Changed().
    const QSignalBlocker blockers[] = {QSignalBlocker(model_), QSignalBlocker(turn_), QSignalBlocker(tilt_),
                                       QSignalBlocker(cut_), QSignalBlocker(cutBelow_), QSignalBlocker(section_),
                                       QSignalBlocker(sectionHue_)};
    model_->setCurrentIndex(static_cast<int>(view_.solid));
    // Rounding can reach a full turn: 359.6 becomes 360 and then 0, as the slider ends at 359.
    turn_->setValue(static_cast<int>(std::lround(view_.azimuth)) % 360);
    tilt_->setValue(static_cast<int>(std::lround(view_.elevation)));
    cut_->setValue(view_.cut ? static_cast<int>(std::lround(*view_.cut * 100)) : kNoCut);
    cutBelow_->setValue(view_.cutBelow ? static_cast<int>(std::lround(*view_.cutBelow * 100)) : 0);
    section_->setChecked(view_.hueSection.has_value());
    if (view_.hueSection) sectionHue_->setValue(static_cast<int>(std::lround(OfATurn(*view_.hueSection))) % 360);
    sectionHue_->setEnabled(view_.hueSection.has_value());
    const auto degrees = [this](int value) { return QString::fromStdString(picture::DegreesWords(value, language_)); };
    turn_->setAccessibleDescription(degrees(turn_->value()));
    tilt_->setAccessibleDescription(degrees(tilt_->value()));
    sectionHue_->setAccessibleDescription(degrees(sectionHue_->value()));
    cut_->setAccessibleDescription(view_.cut ? QString::number(*view_.cut, 'f', 2) : tr("no cut"));
    cutBelow_->setAccessibleDescription(view_.cutBelow ? QString::number(*view_.cutBelow, 'f', 2) : tr("no cut"));
}

void SolidsWindow::Draw() {
    render::DrawSolid(picture_->Canvas(), view_);
    if (compared_) render::DrawSolid(second_->Canvas(), SecondView());
    // Worked out from the same view as the canvases just drawn, and skipped while the labels are
    // off, since nothing paints them then.
    if (labelsOn_) {
        firstLabels_ = picture::LabelsOf(view_, language_);
        if (compared_) secondLabels_ = picture::LabelsOf(SecondView(), language_);
    }
    MarkFound();
    // The probe and the pointer's tip stay where they are and say what now lies there.
    picture_->RefreshHint();
    // Not announced: a drawing follows each change of the view, and speaking the readout here
    // would repeat it at each step of a drag or an animation.
    if (picture_->Probe()) DescribeProbe(picture_->Probe(), false);
}

// While the probe is out, the picture's description is its readout, and
// each key that moves it is answered aloud.
void SolidsWindow::DescribeProbe(std::optional<QPoint> probe, bool announce) {
    // Once the probe is gone, the picture's description goes back to the words about the view.
    if (!probe) return Describe();
    const std::string readout = picture::SolidProbeReadout(view_, probe->x(), probe->y(), language_);
    picture_->setAccessibleDescription(QString::fromStdString(readout));
    if (announce) announcer_->Announce(QString::fromStdString(picture::OneLine(readout, language_)));
}

// No drawing is asked for: view_ stays as it is, and only the marks, the words and the "Show it"
// button can differ.
void SolidsWindow::SetFound(std::optional<picture::Rgb> colour) {
    found_ = colour;
    MarkFound();
    Describe();
}

void SolidsWindow::SetPointed(std::optional<picture::Rgb> colour) {
    // The same colour again would only rebuild the same words and marks.
    if (colour == pointed_) return;
    pointed_ = colour;
    Describe();
}

// Builds the marks of both pictures from nothing each time, so a colour that is gone leaves no
// mark behind. The found and the pointed colour are marked on each solid shown; the cross colour
// is marked only on the solid opposite the one the pointer is on.
void SolidsWindow::MarkFound() {
    std::vector<QPoint> marks;
    bool hidden = false;
    // Returns whether the colour got its mark: it gets none if the solid has no point for it or if
    // that point is out of view.
    const auto markIfInView = [&](const picture::Rgb& colour) {
        const auto point = render::SolidPointOf(view_, colour.r, colour.g, colour.b);
        if (!point || !point->inView) return false;
        marks.emplace_back(point->x, point->y);
        return true;
    };
    // Only the found colour decides whether "Show it" appears; a pointed colour that is out of
    // view simply goes unmarked.
    if (found_) hidden = !markIfInView(*found_);
    if (pointed_) markIfInView(*pointed_);
    // The second solid marks what the first marks, in its own view.
    std::vector<QPoint> secondMarks;
    const auto markOnSecond = [&](const picture::Rgb& colour) {
        const auto point = render::SolidPointOf(SecondView(), colour.r, colour.g, colour.b);
        if (point && point->inView) secondMarks.emplace_back(point->x, point->y);
    };
    if (compared_) {
        if (found_) markOnSecond(*found_);
        if (pointed_) markOnSecond(*pointed_);
        if (crossPointed_ && crossFrom_ == picture_) markOnSecond(*crossPointed_);
        if (crossPointed_ && crossFrom_ == second_) markIfInView(*crossPointed_);
    }
    picture_->SetMarks(std::move(marks));
    second_->SetMarks(std::move(secondMarks));
    showIt_->setVisible(hidden);
}

// Shares the angle, the cuts and the section with view_ and differs in the solid alone. With
// nothing compared it equals view_.
render::SolidView SolidsWindow::SecondView() const {
    render::SolidView view = view_;
    view.solid = compared_.value_or(view_.solid);
    return view;
}

// Chooses the second solid, or takes it away when given none. The cross mark goes first, since it
// belonged to the pair shown until now and may have come from a picture about to be hidden.
void SolidsWindow::SetCompared(std::optional<render::Solid> solid) {
    compared_ = solid;
    crossPointed_.reset();
    crossFrom_ = nullptr;
    {
        // A call from a button or the animation also sets the box, whose handler would otherwise
        // call back into this method.
        const QSignalBlocker blocker(compare_);
        compare_->setCurrentIndex(solid ? static_cast<int>(*solid) + 1 : 0);
    }
    // Visibility has to change first: pictures_ counts one picture or two by whether the second is
    // visible, and its arrangement and size hints follow from that count.
    second_->setVisible(solid.has_value());
    pictures_->Changed();
    // The window grows to hold the second picture at its zoom, as far as the screen allows.
    if (isVisible() && solid) {
        // Brings the layout up to date with the second picture before sizeHint() is read from it.
        layout()->activate();
        // The window does not shrink to its hint: at 900 x 700 with a hint of 1200 x 600 it asks
        // for 1200 x 700, which is then held to the screen's available size.
        QSize wanted = size().expandedTo(sizeHint());
        if (const QScreen* screen = this->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
        resize(wanted);
        // Grown out of the screen where it stood: placed again beside the main window.
        const QScreen* screen = this->screen();
        if (screen && parentWidget() && !screen->availableGeometry().contains(frameGeometry()))
            PlaceBeside(*this, *parentWidget(), {}, [this] { SetNarrow(true); });
    }
    Changed();
}

void SolidsWindow::SetLabels(bool on) {
    labelsOn_ = on;
    {
        // Without this, setting the box from a call made elsewhere would run its handler and so
        // this method again.
        const QSignalBlocker blocker(labels_);
        labels_->setChecked(on);
    }
    Changed();
    // The labels are painted over the pictures and not into their canvases, so switching them on
    // or off asks for a repaint of both.
    picture_->update();
    second_->update();
}

// Starts from the beginning, also when called in the middle of a run or a pause.
void SolidsWindow::PlayCubeToHexcone() {
    played_ = 0;
    // Forgets the stage last spoken of, so that a replay says its opening sentence again.
    stageShown_ = -1;
    clock_.start();
    pause_->setText(tr("&Pause"));
    pause_->show();
    replay_->show();
    // Shows the opening frame at once instead of waiting for the first tick.
    PlayFrame();
    frames_->start();
}

bool SolidsWindow::Playing() const { return frames_->isActive(); }

// Adds the present run to played_ and invalidates the clock, so that PlayFrame() does not count
// the same time twice. With the clock already invalid it adds nothing, which makes a second call
// harmless.
void SolidsWindow::StopPlaying() {
    played_ += clock_.isValid() ? clock_.elapsed() / 1000.0 : 0;
    clock_.invalidate();
    frames_->stop();
}

// The animation's frame for the time played: its view (the next draw shows
// it, at most one a display frame), and each stage's sentence, said once.
void SolidsWindow::PlayFrame() {
    // Time stored by earlier runs plus the present one: 3.2 seconds stored and 1.5 on the clock
    // give the frame for 4.7.
    const double seconds = played_ + (clock_.isValid() ? clock_.elapsed() / 1000.0 : 0);
    const picture::CubeToHexconeFrame frame = picture::CubeToHexconeAt(seconds);
    // Has to cover SetCompared() too, since that calls Changed() itself; either call would
    // otherwise count as a change by hand.
    inFrame_ = true;
    view_ = frame.view;
    // Called only on a difference, because SetCompared() drops the cross mark and may resize the
    // window, which should not happen at each frame.
    if (compared_ != (frame.hexconeBeside ? std::optional(render::Solid::Hexcone) : std::nullopt))
        SetCompared(frame.hexconeBeside ? std::optional(render::Solid::Hexcone) : std::nullopt);
    Changed();
    inFrame_ = false;
    if (frame.stage != stageShown_) {
        stageShown_ = frame.stage;
        const QString sentence = QString::fromStdString(std::string(picture::Text(frame.words, language_)));
        stage_->setText(sentence);
        announcer_->Announce(sentence);
    }
    // There is nothing left to pause, while "Replay" stays on show.
    if (frame.last) {
        StopPlaying();
        pause_->hide();
    }
}

// The picture's description and the words under it: the view, and where a
// found colour is on the solid.
void SolidsWindow::Describe() {
    std::string words = picture::SolidViewWords(view_, language_);
    if (found_) words += "\n" + picture::SolidFoundWords(view_, found_->r, found_->g, found_->b, language_);
    if (pointed_) words += "\n" + picture::SolidPointedWords(view_, pointed_->r, pointed_->g, pointed_->b, language_);
    if (compared_) {
        words += "\n" + picture::SolidBesideWords(*compared_, language_);
        // The colour is described on the solid opposite the pointer: pointing at the first picture
        // gives words for SecondView(), pointing at the second gives words for view_.
        if (crossPointed_ && crossFrom_)
            words += "\n" + picture::SolidCrossPointedWords(crossFrom_ == picture_ ? SecondView() : view_, crossFrom_ == picture_,
                                                            crossPointed_->r, crossPointed_->g, crossPointed_->b, language_);
        second_->setAccessibleDescription(QString::fromStdString(picture::SolidViewWords(SecondView(), language_)));
    }
    const QString text = QString::fromStdString(words);
    words_->setText(text);
    // While the probe is out, the description belongs to DescribeProbe(); writing here would
    // replace the readout at each change.
    if (!picture_->Probe() && picture_->accessibleDescription() != text) picture_->setAccessibleDescription(text);
    MarkFound();
}

// Drawn anew from view_ rather than taken from the canvas, so it is current even while a drawing
// is waiting. Labels, marks and the second solid do not enter it, nor therefore what is copied or
// saved.
QImage SolidsWindow::Image() const { return SolidPicture(view_); }

// Lets either picture turn the view they share. Mouse events are watched and passed on, so the
// picture still gets them; an arrow key without Ctrl is used up here by returning true and does
// not reach the picture.
bool SolidsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_ && watched != second_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) dragFrom_ = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragFrom_ && (mouse->buttons() & Qt::LeftButton)) {
            // The starting point moves along with the pointer, so each event turns the solid by
            // its own distance only: 10 pixels to the right lower the azimuth by 5 degrees.
            const QPoint now = mouse->position().toPoint(), moved = now - *dragFrom_;
            dragFrom_ = now;
            // Across turns the solid with the pointer; down tilts its top towards the viewer.
            Turn(view_.azimuth - moved.x() * kDragDegrees, view_.elevation + moved.y() * kDragDegrees);
        }
        break;
    }
    case QEvent::MouseButtonRelease: dragFrom_.reset(); break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) break;  // the probe's
        const int step = key->modifiers() & Qt::ShiftModifier ? kLargeKeyStep : kKeyStep;
        switch (key->key()) {
        // Left raises the azimuth, as a drag to the left does.
        case Qt::Key_Left: Turn(view_.azimuth + step, view_.elevation); return true;
        case Qt::Key_Right: Turn(view_.azimuth - step, view_.elevation); return true;
        case Qt::Key_Up: Turn(view_.azimuth, view_.elevation + step); return true;
        case Qt::Key_Down: Turn(view_.azimuth, view_.elevation - step); return true;
        default: break;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Narrow puts the pictures, the cuts and the controls one above the other and lays the cut sliders
// down; otherwise the three stand side by side with the sliders upright.
void SolidsWindow::SetNarrow(bool narrow) {
    const auto direction = narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // resizeEvent() asks at each new size, and mostly nothing has to change.
    if (body_->direction() == direction) return;
    body_->setDirection(direction);
    cutsLayout_->setDirection(narrow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QSlider* slider : {cut_, cutBelow_}) {
        slider->setOrientation(narrow ? Qt::Horizontal : Qt::Vertical);
        // Lying down, a slider shares its row with labels and the other slider, so it is given a
        // least width; upright again, that limit is lifted.
        slider->setMinimumSize(narrow ? QSize(fontMetrics().averageCharWidth() * 8, 0) : QSize(0, 0));
    }
    body_->activate();
}

// Narrow where the controls beside the smallest pictures would have less than their own width.
void SolidsWindow::resizeEvent(QResizeEvent* event) {
    // The 320 is the width allowed for the controls: with pictures that need 400 and cuts that
    // need 60, a window less than 780 wide turns narrow.
    const int beside = pictures_->minimumSizeHint().width() + cuts_->sizeHint().width() + 320;
    SetNarrow(width() < beside);
    QWidget::resizeEvent(event);
}

// A window already on screen keeps its place and is only raised and activated, since isVisible()
// is tested before any placing.
void SolidsWindow::ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others) {
    // Where the screen has no room beside the main window for it as it is,
    // it takes what room there is: narrow, its pictures smaller.
    if (!isVisible() && !PlaceBeside(*this, owner, others, [this] { SetNarrow(true); })) SetNarrow(false);
    show();
    raise();
    activateWindow();
}

void SolidsWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(Image()); }

void SolidsWindow::SavePicture() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder stands in where the system names no pictures folder or the one it names does
    // not exist.
    const QString folder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
    // Indexed by the value of view_.solid, so the order has to follow render::Solid, as in model_.
    const char* names[] = {"hsv", "hls", "rgb"};
    const QString suggested = QDir(folder).filePath(QString("solid-%1.png").arg(names[static_cast<int>(view_.solid)]));
    // Taken before the dialog opens, so that a view changing meanwhile, such as by the animation,
    // does not alter what is saved under the suggested name.
    const QImage picture = Image();
    QStringList sizes;
    for (const int scale : kSaveScales)
        sizes << tr("PNG image, %1x: %2 x %3 (*.png)").arg(scale).arg(picture.width() * scale).arg(picture.height() * scale);
    QString chosen = sizes.constFirst();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), suggested, sizes.join(";;"), &chosen);
    if (path.isEmpty()) return;
    // The third filter gives scale 4. A filter that is not in the list gives -1, which is raised
    // to 0 and so means 1x.
    const int scale = kSaveScales[std::max<qsizetype>(0, sizes.indexOf(chosen))];
    // Empty when the name's suffix is none of the known ones; PNG is then written. The suffix
    // decides the format even though the filters speak of PNG.
    const QByteArray format = PictureFormatFor(path);
    if (const QString reason = WritePicture(Enlarged(picture, scale), path, format.isEmpty() ? "PNG" : format); !reason.isEmpty())
        QMessageBox::warning(this, tr("Save As"),
                             tr("The picture could not be saved as \"%1\".\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}
