#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/announcer.h"
#include "gui/t_bitmap.h"
#include "gui/t_button.h"
#include "gui/t_form.h"
#include "gui/t_image.h"
#include "gui/t_panel.h"
#include "gui/t_radio_button.h"
#include "picture/diagrams.h"
#include "picture/faces.h"

// The program's one window: the drawing surface with the plan view of the
// HSV hexcone and the side view of the HLS double hexcone, "Draw", "Exit",
// and six buttons that choose the side view's front face.
class ExerciseWindow;
class FindColourWindow;
class SolidsWindow;
class StepsWindow;

class THSV : public TForm {
    Q_OBJECT
public:
    THSV();
    ~THSV() override;

    // The controls; the window owns them.
    TButton* Exit;
    TPanel* Panel1;
    TImage* Image;
    TButton* Button1;
    TButton* MRYG;
    TButton* RYGC;
    TButton* YGCB;
    TButton* GCBM;
    TButton* CBMR;
    TButton* BMRY;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TRadioButton* RadioButton4;
    TRadioButton* RadioButton5;
    TRadioButton* RadioButton6;

    void ExitClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void MRYGClick(TObject* Sender);
    void RYGCClick(TObject* Sender);
    void YGCBClick(TObject* Sender);
    void GCBMClick(TObject* Sender);
    void CBMRClick(TObject* Sender);
    void BMRYClick(TObject* Sender);

    // The picture as shown: the captions and the last Draw, without anything
    // painted over it on screen. Copy, Save As and the export all take this.
    QImage Picture();
    // What made the shown pixel (x, y) of the picture, as its tool tip shows
    // it (a long line wrapped); empty where no diagram is drawn, and before
    // the first Draw.
    QString Readout(QPoint pixel) const;
    // The line under a printed picture: the face the picture was drawn with.
    QString PrintedFaceLine() const;
    // The face button that chooses face.
    TButton* FaceButton(const picture::FaceChoice& face) const;
    // What the last Draw painted, and what it says of a colour.
    const picture::Diagrams& Diagrams() const { return FDiagrams; }
    // "Colour solids": the models' own solids in a window beside this one,
    // made when first asked for.
    SolidsWindow* Solids();
    // "How is it computed?": the steps of a pixel's conversion, or of the
    // colour found, in a window beside this one, made when first asked for.
    StepsWindow* Steps();
    // "Exercises": a set from a seed in a window beside this one, answered
    // on this picture and in its fields, made when first asked for.
    ExerciseWindow* Exercises();

private:
    void CopyPicture();
    void SavePictureAs();
    void PrintPicture();
    void FindColour();
    // The steps for a pixel, or for the colour found (asTyped as the user
    // gave it), shown in the steps window; Explained() shows them afresh.
    void ExplainPixel(QPoint pixel);
    void ExplainColour(picture::Rgb colour, const QString& asTyped);
    void Explained();
    // Marks where the colour lies in both diagrams and says so; nothing
    // takes the marks away. announce: whether a screen reader hears it.
    void ShowColour(std::optional<picture::Rgb> colour, bool announce = true);
    std::string DiagramsDescription() const;
    QString MenuHint() const;
    // The mark, in the other diagram, of the colour of the pixel whose
    // readout shows; nothing takes it away.
    void ShowLinked(std::optional<QPoint> pixel);
    void ShowMarks();
    void ShowFrontFace(std::int32_t hue, const TRadioButton* indicator);
    void DescribeProbe(std::optional<QPoint> probe);
    void DescribeControls();
    void DescribeFaces();
    void ExplainControls();
    void Announce(const std::string& text);

    TBitmap FBitmap;  // the blank surface; the image draws on its own copy
    // What the last Draw painted, with the face the picture shows, which a
    // face button changes only for the next Draw.
    picture::Diagrams FDiagrams;
    // What a screen reader is told besides what it reads off the controls.
    Announcer* FAnnouncer;
    // The colour found, whose marks stay until Escape.
    picture::Language FLanguage = picture::Language::English;
    std::optional<picture::Rgb> FFound;
    std::string FFoundWords;
    std::vector<QPoint> FFoundMarks;
    std::optional<QPoint> FLinkedMark;
    // The colour under the pointer on the solid, marked in both diagrams.
    std::vector<QPoint> FSolidMarks;
    SolidsWindow* FSolids = nullptr;
    FindColourWindow* FFind = nullptr;
    StepsWindow* FSteps = nullptr;
    ExerciseWindow* FExercises = nullptr;
    // While an exercise is on, the picture says where a pixel is, not what
    // made it (that would give the answer away); its marks are the exercise's.
    bool FExercising = false;
    std::vector<QPoint> FExerciseMarks;
    // What the steps window shows: a pixel's steps, or the colour's.
    std::optional<QPoint> FExplainedPixel;
    std::optional<picture::Rgb> FExplainedColour;
    QString FExplainedAsTyped;
    bool FPreviewing = false;                    // Qt's colour dialog shows its colour
    std::optional<picture::Rgb> FBeforePreview;  // the colour found before it opened
};

// The main window, created at start-up.
extern THSV* HSV;
// The hue at the centre of the side view's front face, in degrees.
extern std::int32_t FrontFaceHue;
