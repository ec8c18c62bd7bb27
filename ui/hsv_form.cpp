#include "ui/hsv_form.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWhatsThis>

#include <algorithm>

#include "gui/translations.h"
#include "picture/descriptions.h"
#include "picture/words.h"
#include "picture/worked_steps.h"
#include "ui/exercise_window.h"
#include "ui/find_colour_window.h"
#include "ui/handout.h"
#include "ui/picture_file.h"
#include "ui/solids_window.h"
#include "ui/steps_window.h"

THSV* HSV = nullptr;
std::int32_t FrontFaceHue = 0;

namespace {

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

TButton* Button(QWidget* parent, const char* caption, int left, int top, int width, int height,
                TNotifyEvent onClick) {
    auto* button = Place(new TButton(parent, caption), left, top, width, height);
    button->OnClick = std::move(onClick);
    return button;
}

TRadioButton* Indicator(QWidget* parent, const char* caption, int top, bool checked) {
    auto* indicator = Place(new TRadioButton(parent, caption), 592, top, 17, 17);
    indicator->SetChecked(checked);
    indicator->setEnabled(false);  // shows the choice; only the face buttons change it
    return indicator;
}

QAction* Command(QWidget* owner, const QString& text, QKeySequence key, std::function<void()> run) {
    auto* action = new QAction(text, owner);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, owner, std::move(run));
    owner->addAction(action);
    return action;
}

// Where Save As starts: the user's pictures folder when there is one.
QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// The sizes Save As offers: the picture 1:1, and enlarged for slides.
constexpr int kSaveScales[] = {1, 2, 4, 8};

// Only what changes is set: each change is announced to assistive technology.
void Describe(QWidget* control, const QString& name, const QString& description) {
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description) control->setAccessibleDescription(description);
}

}  // namespace

THSV::THSV() {
    SetCaption("HSV");
    // The readout's tool tips also while the solids' window has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    FLanguage = picture::LanguageFromTags(translations::LanguageTag().toStdString());
    SetBounds(43, 229, 751, 411);
    const auto handler = [this](void (THSV::*method)(TObject*)) {
        return [this, method](TObject* sender) { (this->*method)(sender); };
    };
    Exit = Button(this, "Exit", 16, 336, 113, 33, handler(&THSV::ExitClick));
    Panel1 = Place(new TPanel(this, "Panel1"), 16, 8, 537, 300);
    // Five pixels taller than its panel, which clips it.
    Image = Place(new TImage(Panel1), 0, 0, 537, 305);
    FDiagrams = picture::Diagrams(Image->height());
    FDiagrams.SetLanguage(FLanguage);
    Button1 = Button(this, "Draw", 592, 312, 137, 57, handler(&THSV::Button1Click));
    MRYG = Button(this, "MRYG", 616, 16, 81, 33, handler(&THSV::MRYGClick));
    RYGC = Button(this, "RYGC", 616, 64, 81, 33, handler(&THSV::RYGCClick));
    YGCB = Button(this, "YGCB", 616, 112, 81, 33, handler(&THSV::YGCBClick));
    GCBM = Button(this, "GCBM", 616, 160, 81, 33, handler(&THSV::GCBMClick));
    CBMR = Button(this, "CBMR", 616, 208, 81, 33, handler(&THSV::CBMRClick));
    BMRY = Button(this, "BMRY", 616, 256, 81, 33, handler(&THSV::BMRYClick));
    RadioButton1 = Indicator(this, "RadioButton1", 24, true);
    RadioButton2 = Indicator(this, "RadioButton2", 72, false);
    RadioButton3 = Indicator(this, "RadioButton3", 120, false);
    RadioButton4 = Indicator(this, "RadioButton4", 168, false);
    RadioButton5 = Indicator(this, "RadioButton5", 216, false);
    RadioButton6 = Indicator(this, "RadioButton6", 264, false);
    FAnnouncer = new Announcer(this);
    // Copy, Save As and Print, in the drawing area's context menu and as
    // window shortcuts. The menu is made once and kept: a menu made for each
    // opening is gone by the time a screen reader asks about the item it
    // announced last.
    Image->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(Image);
    connect(Image, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        menu->clear();
        menu->addActions(Image->actions());
        menu->popup(Image->mapToGlobal(at));
    });
    Command(Image, tr("Copy"), QKeySequence::Copy, [this] { CopyPicture(); });
    Command(Image, tr("Save As\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SavePictureAs(); });
    Command(Image, tr("Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintPicture(); });
    Command(Image, tr("Find a colour\u2026"), QKeySequence::Find, [this] { FindColour(); });
    Command(Image, tr("Colour solids\u2026"), QKeySequence(Qt::CTRL | Qt::Key_T), [this] { Solids()->ShowBeside(*this, {FFind, FSteps}); });
    Command(Image, tr("Exercises\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Exercises()->ShowBeside(*this, {FFind, FSteps, FSolids}); });
    // Over a pixel (under the pointer, or the probe's from the keyboard),
    // the steps that made it; elsewhere those of the plan view's centre.
    Command(Image, tr("How is it computed?"), QKeySequence(), [this] {
        ExplainPixel(Image->ContextPixel().value_or(QPoint(120, Image->height() / 2)));
    });
    // What's This: Shift+F1 and then a control, or the drawing area's own
    // entry, which explains it where the menu was opened.
    Command(Image, tr("What's This?"), QKeySequence(), [this] {
        QWhatsThis::showText(Image->mapToGlobal(Image->rect().center()), Image->whatsThis(), Image);
    });
    addAction(QWhatsThis::createAction(this));
    // Escape takes a found colour's marks away (an action of the window, not
    // of the menu).
    auto* forget = new QAction(this);
    forget->setShortcut(Qt::Key_Escape);
    forget->setShortcutContext(Qt::WindowShortcut);
    connect(forget, &QAction::triggered, this, [this] { ShowColour(std::nullopt); });
    addAction(forget);
    Image->PixelHint = [this](QPoint pixel) { return Readout(pixel); };
    // The keyboard's way to the readout: the probe starts on the plan view's centre.
    Image->EnableProbe(QPoint(120, Image->height() / 2));
    Image->OnProbe = [this](std::optional<QPoint> probe) { DescribeProbe(probe); };
    Image->OnHint = [this](std::optional<QPoint> pixel) { ShowLinked(pixel); };
    // A pixel picked on the picture answers an exercise that asks for a place.
    Image->OnPick = [this](QPoint pixel) {
        if (FExercises) FExercises->AnswerPlace(pixel);
    };
    DescribeControls();
    ExplainControls();
    // The drawing area takes the focus where the layout puts Panel1.
    SetTabOrder({Exit, Image, Button1, MRYG, RYGC, YGCB, GCBM, CBMR, BMRY, RadioButton1,
                 RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6});
    OnCreate = handler(&THSV::FormCreate);
}

// The controls outlive this part of the window by a moment: the image loses
// the focus as it is destroyed, and must not call back into a window that
// is already gone.
THSV::~THSV() {
    Image->OnProbe = nullptr;
    Image->OnHint = nullptr;
    Image->OnPick = nullptr;
    Image->PixelHint = nullptr;
}

void THSV::ExitClick(TObject*) { Close(); }

void THSV::FormCreate(TObject*) {
    FBitmap.SetWidth(Panel1->width());
    FBitmap.SetHeight(Panel1->height());
    Image->Picture().SetGraphic(FBitmap);
    FrontFaceHue = 30;
    for (const picture::Caption& caption : picture::kCaptions)
        Image->Canvas().TextOut(caption.x, caption.y, caption.text);
}

// Both diagrams are drawn into the picture; the window shows them together
// when it repaints after this handler returns.
void THSV::Button1Click(TObject*) {
    FDiagrams.Draw(Image->Canvas(), FrontFaceHue);
    // A found colour's side-view mark follows the face just drawn.
    if (FFound) ShowColour(FFound, false);
    // The steps follow the face just drawn.
    if (FSteps) Explained();
    Announce(picture::DrawnAnnouncement(FDiagrams.DrawnFace(), FLanguage));
}

void THSV::MRYGClick(TObject*) { ShowFrontFace(30, RadioButton1); }
void THSV::RYGCClick(TObject*) { ShowFrontFace(90, RadioButton2); }
void THSV::YGCBClick(TObject*) { ShowFrontFace(150, RadioButton3); }
void THSV::GCBMClick(TObject*) { ShowFrontFace(210, RadioButton4); }
void THSV::CBMRClick(TObject*) { ShowFrontFace(270, RadioButton5); }
void THSV::BMRYClick(TObject*) { ShowFrontFace(330, RadioButton6); }

// Sets the hue, then every indicator explicitly in row order.
void THSV::ShowFrontFace(std::int32_t hue, const TRadioButton* indicator) {
    FrontFaceHue = hue;
    for (TRadioButton* row : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
                              RadioButton6})
        row->SetChecked(row == indicator);
    DescribeFaces();
    // After the descriptions: where a screen reader speaks the focused
    // button's new description, this follows and is what it ends on.
    if (const picture::FaceChoice* face = picture::FaceByHue(hue)) Announce(picture::FaceChosenAnnouncement(*face, FLanguage));
}

QImage THSV::Picture() { return Image->Picture().Bitmap().Image(); }

namespace {

// A tool tip as wide as a readable line: a line longer than 72 characters
// (the sentence that says where the colour lies in the other diagram) is
// wrapped at spaces to about 60; the pixel's own two lines stay whole.
QString WrappedForATip(const QString& text) {
    constexpr qsizetype kLongest = 72, kWidth = 60;
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        if (line.size() <= kLongest) {
            lines << line;
            continue;
        }
        QString current;
        for (const QString& word : line.split(' ')) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > kWidth) {
                lines << current;
                current.clear();
            }
            current += (current.isEmpty() ? "" : " ") + word;
        }
        if (!current.isEmpty()) lines << current;
    }
    return lines.join('\n');
}

}  // namespace

// What the drawing area's menu and keys offer, for its tool tip before a
// Draw and its What's This.
QString THSV::MenuHint() const {
    return tr("Right-click, or the menu key, for Copy, Save As, Print, Find a colour (Ctrl+F), Colour solids (Ctrl+T), "
              "Exercises (Ctrl+E) and How is it computed? With the picture focused, Home puts a probe on the plan view's "
              "centre and the arrow keys move it (ten pixels with Shift).");
}

QString THSV::Readout(QPoint pixel) const {
    if (FExercising) return tr("Pixel (%1, %2)").arg(pixel.x()).arg(pixel.y());
    if (!FDiagrams.DrawnFaceHue())
        return WrappedForATip(QString::fromStdString(std::string(picture::Text(picture::Word::NothingDrawn, FLanguage))) + " " + MenuHint());
    return WrappedForATip(QString::fromStdString(FDiagrams.Readout(pixel.x(), pixel.y())));
}

QString THSV::PrintedFaceLine() const {
    return QString::fromStdString(picture::PrintedFaceLine(FDiagrams.DrawnFace(), FLanguage));
}

TButton* THSV::FaceButton(const picture::FaceChoice& face) const {
    TButton* const buttons[] = {MRYG, RYGC, YGCB, GCBM, CBMR, BMRY};
    return buttons[&face - picture::kFaceChoices.data()];
}

SolidsWindow* THSV::Solids() {
    if (!FSolids) {
        FSolids = new SolidsWindow(this, FLanguage);
        FSolids->SetFound(FFound);
        FSolids->OnPointColour = [this](std::optional<picture::Rgb> colour) {
            FSolidMarks.clear();
            if (colour) {
                const picture::Diagrams::Found found = FDiagrams.Find(*colour);
                FSolidMarks.emplace_back(found.plan.x, found.plan.y);
                if (found.side.HasMark()) FSolidMarks.emplace_back(found.side.x, found.side.y);
            }
            ShowMarks();
        };
    }
    return FSolids;
}

void THSV::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

void THSV::SavePictureAs() {
    const QString suggested =
        QDir(PicturesFolder()).filePath(QString("hsv-%1.png").arg(FDiagrams.DrawnFace().caption));
    // One file type per size, each saying how large the picture comes out.
    const QImage picture = Picture();
    QStringList sizes;
    for (const int scale : kSaveScales)
        sizes << tr("PNG image, %1x: %2 x %3 (*.png)")
                     .arg(scale)
                     .arg(picture.width() * scale)
                     .arg(picture.height() * scale);
    QString chosen = sizes.constFirst();
    // The dialog asks before it lets an existing file be chosen.
    const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), suggested, sizes.join(";;"), &chosen);
    if (path.isEmpty()) return;
    const int scale = kSaveScales[std::max<qsizetype>(0, sizes.indexOf(chosen))];
    // PNG unless the name asks for another format the program writes.
    const QByteArray format = PictureFormatFor(path);
    if (const QString reason = WritePicture(Enlarged(picture, scale), path, format.isEmpty() ? "PNG" : format);
        !reason.isEmpty())
        QMessageBox::warning(this, tr("Save As"),
                             tr("The picture could not be saved as \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(path), reason));
}

// The page that --export FILE.pdf writes, on the printer the user chooses.
void THSV::PrintPicture() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareHandoutPrinter(printer);
    // Printed to a file, it is named as Save As names a picture.
    printer.setDocName(QString("hsv-%1").arg(FDiagrams.DrawnFace().caption));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog may have put another printer, and its resolution, in place.
    PrepareHandoutPrinter(printer);
    if (!PaintHandout(printer, Picture(), DiagramsHandout(FLanguage, PrintedFaceLine())))
        QMessageBox::warning(this, tr("Print"), tr("The picture could not be printed: the printer did not take the page."));
}

ExerciseWindow* THSV::Exercises() {
    if (!FExercises) {
        ExerciseWindow::Owner calls;
        calls.draw = [this](std::int32_t faceHue) {
            FaceButton(*picture::FaceByHue(faceHue))->click();
            Button1->click();
        };
        calls.mark = [this](std::vector<QPoint> marks) {
            FExerciseMarks = std::move(marks);
            ShowMarks();
        };
        calls.announce = [this](const std::string& words) { Announce(picture::OneLine(words, FLanguage)); };
        calls.exercising = [this](bool on) {
            FExercising = on;
            ShowMarks();
            Image->RefreshHint();
        };
        FExercises = new ExerciseWindow(this, std::move(calls), FLanguage);
    }
    return FExercises;
}

StepsWindow* THSV::Steps() {
    if (!FSteps) FSteps = new StepsWindow(this, QString::fromStdString(std::string(picture::Text(picture::Word::ExplainTitle, FLanguage))));
    return FSteps;
}

void THSV::ExplainPixel(QPoint pixel) {
    FExplainedPixel = pixel;
    FExplainedColour.reset();
    Explained();
    Steps()->ShowBeside(*this, {FFind, FSolids});
}

void THSV::ExplainColour(picture::Rgb colour, const QString& asTyped) {
    FExplainedPixel.reset();
    FExplainedColour = colour;
    FExplainedAsTyped = asTyped;
    Explained();
    Steps()->ShowBeside(*this, {FFind, FSolids});
}

void THSV::Explained() {
    if (FExplainedPixel) {
        const QPoint p = *FExplainedPixel;
        // What the picture shows: nothing before the first Draw, else the
        // pixel as the face of the last Draw made it.
        const auto drawn = FDiagrams.DrawnFaceHue();
        const std::vector<std::string> steps =
            drawn ? picture::PixelSteps(p.x(), p.y(), Image->height(), *drawn, FLanguage)
                  : std::vector<std::string>{std::string(picture::Text(picture::Word::NothingDrawn, FLanguage))};
        Steps()->ShowSteps(tr("The pixel at (%1, %2)").arg(p.x()).arg(p.y()), steps);
    } else if (FExplainedColour) {
        const picture::Rgb c = *FExplainedColour;
        Steps()->ShowSteps(tr("The colour %1").arg(QColor(c.r, c.g, c.b).name(QColor::HexRgb).toUpper()),
                           picture::ColourSteps(c, FExplainedAsTyped.toStdString(), Image->height(), FDiagrams.DrawnFace().hue, FLanguage));
    }
}

void THSV::FindColour() {
    if (!FFind) {
        FFind = new FindColourWindow(this, FLanguage);
        FFind->OnExplain = [this](picture::Rgb colour, const QString& asTyped) { ExplainColour(colour, asTyped); };
        FFind->OnFind = [this](std::optional<picture::Rgb> colour) {
            FPreviewing = false;
            ShowColour(colour);
        };
        // While Qt's colour dialog is open the marks follow its colour; closed
        // without a choice, they go back to the colour found before.
        FFind->OnPreview = [this](std::optional<picture::Rgb> colour) {
            if (!FPreviewing) FBeforePreview = FFound;
            FPreviewing = colour.has_value();
            ShowColour(colour ? colour : FBeforePreview, false);
        };
    }
    FFind->ShowBeside(*this, {FSolids, FSteps});
}

void THSV::ShowColour(std::optional<picture::Rgb> colour, bool announce) {
    FFound = colour;
    FFoundMarks.clear();
    FFoundWords.clear();
    if (colour) {
        const picture::Diagrams::Found found = FDiagrams.Find(*colour);
        FFoundMarks.emplace_back(found.plan.x, found.plan.y);
        if (found.side.HasMark()) FFoundMarks.emplace_back(found.side.x, found.side.y);
        FFoundWords = found.words;
    }
    ShowMarks();
    if (FSolids) FSolids->SetFound(colour);
    if (FFind) FFind->ShowFound(colour, QString::fromStdString(FFoundWords));
    // The steps window, where it shows a colour's steps, follows the colour found.
    if (FSteps && FSteps->isVisible() && FExplainedColour && colour && *colour != *FExplainedColour) {
        FExplainedColour = colour;
        FExplainedAsTyped = FFind ? FFind->FoundAsTyped() : QColor(colour->r, colour->g, colour->b).name(QColor::HexRgb).toUpper();
        Explained();
    }
    if (!Image->Probe()) Describe(Image, tr("Diagrams"), QString::fromStdString(DiagramsDescription()));
    // Two sentences, one after the other, as the page's live region says
    // them, from the window that has the focus.
    if (announce && colour) {
        std::string line = FFoundWords;
        std::replace(line.begin(), line.end(), '\n', ' ');
        if (FFind && FFind->isActiveWindow())
            FFind->Announce(QString::fromStdString(line));
        else
            Announce(line);
    }
}

void THSV::ShowLinked(std::optional<QPoint> pixel) {
    // Before the first Draw the tip says so, and no pixel has a colour to link.
    if (!FDiagrams.DrawnFaceHue()) pixel.reset();
    FLinkedMark.reset();
    if (pixel && !FExercising)
        if (const auto linked = FDiagrams.LinkedAt(pixel->x(), pixel->y()); linked && linked->mark)
            FLinkedMark = QPoint((*linked->mark)[0], (*linked->mark)[1]);
    ShowMarks();
    // The solid marks the pixel's colour too, where it shows it.
    if (FSolids) {
        std::optional<picture::Rgb> colour;
        if (pixel) {
            const colour::TColor c = Image->Canvas().Pixel(pixel->x(), pixel->y());
            colour = picture::Rgb{colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
        }
        FSolids->SetPointed(colour);
    }
}

void THSV::ShowMarks() {
    if (FExercising) return Image->SetMarks(FExerciseMarks);
    std::vector<QPoint> marks = FFoundMarks;
    if (FLinkedMark) marks.push_back(*FLinkedMark);
    // Before the first Draw the diagrams hold nothing to mark.
    if (FDiagrams.DrawnFaceHue()) marks.insert(marks.end(), FSolidMarks.begin(), FSolidMarks.end());
    Image->SetMarks(std::move(marks));
}

// While a colour is found, the drawing area says where it lies.
std::string THSV::DiagramsDescription() const {
    return FFound ? FFoundWords : picture::DiagramsDescription(FLanguage);
}

// While the probe is out, the drawing area's description is its readout,
// which a screen reader speaks as it changes.
void THSV::DescribeProbe(std::optional<QPoint> probe) {
    if (!probe) {
        Describe(Image, tr("Diagrams"), QString::fromStdString(DiagramsDescription()));
        return;
    }
    // Set even when unchanged (the probe held against an edge), so that
    // every key is answered.
    const std::string readout =
        FExercising ? Readout(*probe).toStdString() : FDiagrams.ProbeReadout(probe->x(), probe->y());
    Image->setAccessibleDescription(QString::fromStdString(readout));
    // The steps window, where it shows a pixel's steps, follows the probe.
    if (FSteps && FSteps->isVisible() && FExplainedPixel && *FExplainedPixel != *probe) {
        FExplainedPixel = *probe;
        Explained();
    }
    Announce(picture::OneLine(readout, FLanguage));
}

void THSV::Announce(const std::string& text) { FAnnouncer->Announce(QString::fromStdString(text)); }

void THSV::DescribeControls() {
    // The buttons' names are their captions, which stand in every language.
    Describe(Exit, Exit->text(), tr("Ends the program."));
    Describe(Button1, Button1->text(), tr("Paints both diagrams, the side view with the chosen face in front."));
    Describe(Panel1, tr("Drawing area"), "");
    Describe(Image, tr("Diagrams"), QString::fromStdString(picture::DiagramsDescription(FLanguage)));
    DescribeFaces();
}

// What's This: what each diagram shows and what the buttons do, for a reader who asks.
void THSV::ExplainControls() {
    const auto text = [this](picture::Word word) { return QString::fromStdString(std::string(picture::Text(word, FLanguage))); };
    Image->setWhatsThis(text(picture::Word::ExplainPlanView) + "\n\n" + text(picture::Word::ExplainSideView) + "\n\n" + MenuHint());
    Button1->setWhatsThis(text(picture::Word::ExplainDraw));
    for (TButton* button : {MRYG, RYGC, YGCB, GCBM, CBMR, BMRY}) button->setWhatsThis(text(picture::Word::ExplainFaces));
    for (TRadioButton* indicator : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        indicator->setWhatsThis(text(picture::Word::ExplainIndicators));
}

// The face buttons and indicators say which faces they put in view and
// whether theirs is the current choice; the button captions stay as laid out.
void THSV::DescribeFaces() {
    TButton* const buttons[] = {MRYG, RYGC, YGCB, GCBM, CBMR, BMRY};
    TRadioButton* const indicators[] = {RadioButton1, RadioButton2, RadioButton3,
                                        RadioButton4, RadioButton5, RadioButton6};
    for (int row = 0; row < 6; ++row) {
        const picture::FaceChoice& face = picture::kFaceChoices[row];
        const bool current = indicators[row]->Checked();
        Describe(buttons[row], face.caption,
                 QString::fromStdString(picture::FaceButtonDescription(face, current, FLanguage)));
        Describe(indicators[row], QString::fromStdString(picture::IndicatorName(face, FLanguage)),
                 QString::fromStdString(picture::IndicatorDescription(face, current, FLanguage)));
    }
}
