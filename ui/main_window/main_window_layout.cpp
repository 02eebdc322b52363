// The main window's controls, placed at their given pixel positions on a fixed-size client
// area.

#include "editor/text_edge.h"
#include "model/texts.h"
#include "ui/desktop/static_text.h"
#include "ui/desktop/ui_texts.h"
#include "ui/desktop/wheel_needs_focus.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolBar>

#include <array>

#include <functional>

namespace zunavrex {

namespace {

// Creates the main window's widgets and stores their pointers in the TForm1 members that the other
// methods use. BuildControls makes the client widget first, because the later controls take it, or
// a group box inside it, as their parent. It then calls BuildParameterPanel and BuildActionPanel,
// which fill the two group boxes it has just created. Positions are relative to the parent, so
// those in a panel count from the corner of its box. When the client changes size, its callback
// stretches the listing and the tool bar and leaves the other controls in place.
constexpr int kClientWidth = 765;
constexpr int kClientHeight = 422;

// Indexed by action number: BuildActionPanel gives the button for caption i the id i, and the
// panel code uses that id as the action. Reordering the captions would therefore label the wrong
// actions. QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens in T, when the
// button is built.
const std::array<const char*, kActionCount> kActionCaptions = {
    QT_TRANSLATE_NOOP("main_window", "Mise en route des moteurs DC"),
    QT_TRANSLATE_NOOP("main_window", "Mise en route du moteur pas à pas"),
    QT_TRANSLATE_NOOP("main_window", "Arret des moteurs"),
    QT_TRANSLATE_NOOP("main_window", "Mise en roue libre des moteurs"),
    QT_TRANSLATE_NOOP("main_window", "Attente d'un délais"),
    QT_TRANSLATE_NOOP("main_window", "Définir un label"),
    QT_TRANSLATE_NOOP("main_window", "Appel sous programme"),
    QT_TRANSLATE_NOOP("main_window", "Retour de sous programme"),
    QT_TRANSLATE_NOOP("main_window", "Saut inconditionnel"),
    QT_TRANSLATE_NOOP("main_window", "Passage en mode Debug"),
    QT_TRANSLATE_NOOP("main_window", "Fin du programme"),
};

// The captions are written here as they read in French; T gives them in the interface's
// language.
QString T(const char* utf8) {
    // The context must equal the first argument of QT_TRANSLATE_NOOP at the callers. When no
    // translation is found, translate returns the French source text.
    return QCoreApplication::translate("main_window", utf8);
}

// Hands the widget back with its own type, so that creating, naming and placing it fit in one
// assignment to a typed member.
template <class W> W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A captionless radio group of "Sens +" and "Sens -"; returns the "Sens +" button.
QRadioButton* DirectionGroup(QGroupBox* group) {
    // Owned by the box, so it lives as long as the two buttons it groups.
    auto* items = new QButtonGroup(group);
    QRadioButton* plus = nullptr;
    const std::array<const char*, 2> captions = {QT_TRANSLATE_NOOP("main_window", "Sens +"),
                                                 QT_TRANSLATE_NOOP("main_window", "Sens -")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(T(captions[i]), group);
        // The names derive from the box's own, so RadioDC1 gives RadioDC1Plus and RadioDC1Minus.
        // The box must have its name before this runs, as Place ensures, because LoadLineIntoPanel
        // finds the minus button by name.
        button->setObjectName(group->objectName() + QLatin1String(i == 0 ? "Plus" : "Minus"));
        // The rows start at y = 10 and y = 28; the second ends at 45, inside the 49 pixels of the
        // box.
        button->setGeometry(8, 10 + i * 18, 53, 17);
        items->addButton(button, i);
        if (i == 0) plus = button;
    }
    return plus;
}

// The client area, which tells its new size to the controls that follow it.
class GrowingClient final : public QWidget {
  public:
    GrowingClient(QWidget* parent, std::function<void(QSize)> resized)
        : QWidget(parent), resized_(std::move(resized)) {}
    // A plain QWidget without a layout has no valid size hint, so the main window would have no
    // preferred size to take from its central widget.
    QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Called without a test, so the constructor must be given a callable: an empty
        // std::function would throw here.
        resized_(event->size());
    }

  private:
    std::function<void(QSize)> resized_;
};

} // namespace

// Must run before the methods that read the panel or the listing, since those use the control
// pointers without testing them.
void TForm1::BuildControls() {
    // At its given size every control is at its written place; a larger window gives the
    // listing (and the tool bar's row) the room it adds.
    auto* client = new GrowingClient(this, [this](QSize size) {
        // Both differences are 0 at the given size. A client of 865 by 472 gives 100 and 50, so
        // the listing becomes 365 by 371 and the tool bar 865 wide.
        const int wider = size.width() - kClientWidth;
        const int taller = size.height() - kClientHeight;
        // The callback is installed before the listing is created, so a resize can arrive while
        // the pointer is still null.
        if (ListBox1) ListBox1->setGeometry(480, 88, 265 + wider, 321 + taller);
        if (ToolBar1) ToolBar1->resize(kClientWidth + wider, ToolBar1->height());
    });
    client_ = client;
    client_->setObjectName(QStringLiteral("ClientArea"));
    // Keeps the two differences in the callback from going negative, so the listing does not
    // shrink below its written size.
    client_->setMinimumSize(kClientWidth, kClientHeight);
    client_->resize(kClientWidth, kClientHeight);
    // The main window takes ownership of the client, and through it of the controls parented to
    // it.
    setCentralWidget(client_);

    ComboPgm = Place(new QComboBox(client_), "ComboPgm", 24, 48, 177, 21);
    ComboPgm->setEditable(true);
    // Typed text does not become a new entry, so the entries stay one for each program.
    ComboPgm->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box gets a completer by default, which would complete what is typed from
    // the titles.
    ComboPgm->setCompleter(nullptr);
    // Entry i is program i, which lets currentIndex serve as the program number elsewhere.
    for (int i = 0; i < kProgramCount; ++i)
        ComboPgm->addItem(FromCp1252(ProgramTitle(i)));
    ComboPgm->setMaxVisibleItems(kProgramCount);
    new WheelNeedsFocus(ComboPgm);

    Label1 = StaticText(client_, "Label1", 576, 72,
                        T(QT_TRANSLATE_NOOP("main_window", "Pas de programme")));
    GroupParam =
        Place(new QGroupBox(T(QT_TRANSLATE_NOOP("main_window", "Paramètres des actions")), client_),
              "GroupParam", 24, 80, 177, 329);
    RadioAction = Place(new QGroupBox(T(QT_TRANSLATE_NOOP("main_window", "Action")), client_),
                        "RadioAction", 216, 80, 201, 329);
    Button1 = Place(new QPushButton(T(QT_TRANSLATE_NOOP("main_window", ">>")), client_), "Button1",
                    424, 200, 49, 25);
    Button2 = Place(new QPushButton(T(QT_TRANSLATE_NOOP("main_window", "<<")), client_), "Button2",
                    424, 248, 49, 25);
    ListBox1 = new ListingBox(client_, "ListBox1");
    // The resize callback repeats these numbers and adds the extra room to them, so a change here
    // must be made there too.
    ListBox1->setGeometry(480, 88, 265, 321);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->ShowMarkMargin();
    ListBox1->SetNotes([this](int row) { return FindingsNote(row); });
    ListBox1->setAccessibleName(ui_texts::ListingName());
    // The selector's edit field reads as the selector does.
    ComboPgm->lineEdit()->setAccessibleName(ui_texts::ProgramSelectorName());

    BuildParameterPanel();
    BuildActionPanel();

    // In the free space between the action group and the listing, below ">>" and "<<".
    ButtonReplace = new QPushButton(ui_texts::ReplaceButton(), client_);
    ButtonReplace->setObjectName(QStringLiteral("ButtonReplace"));
    ButtonReplace->setGeometry(424, 296, 49, 25);
    ButtonReplace->setToolTip(ui_texts::ReplaceButtonTip());
}

void TForm1::BuildParameterPanel() {
    QGroupBox* g = GroupParam;
    CheckStepper = Place(new QCheckBox(T(QT_TRANSLATE_NOOP("main_window", "Moteur pas à pas")), g),
                         "CheckStepper", 16, 24, 105, 17);
    EditNbPas = Place(new QLineEdit(g), "EditNbPas", 16, 52, 49, 21);
    LabelNbPas = StaticText(g, "LabelNbPas", 72, 56,
                            T(QT_TRANSLATE_NOOP("main_window", "Nb de pas (+/-127)")));
    EditSpeed = Place(new QLineEdit(g), "EditSpeed", 16, 92, 49, 21);
    LabelSpeed = StaticText(g, "LabelSpeed", 72, 88,
                            T(QT_TRANSLATE_NOOP("main_window", "Temps entre les pas")));
    LabelSpeed2 =
        StaticText(g, "LabelSpeed2", 96, 104, T(QT_TRANSLATE_NOOP("main_window", "(en ms)")));
    CheckDC1 = Place(new QCheckBox(T(QT_TRANSLATE_NOOP("main_window", "Moteur DC1")), g),
                     "CheckDC1", 16, 144, 81, 17);
    // Each direction box is a separate parent with its own button group, so choosing a direction
    // for one motor leaves the other motor and the On/Off pair alone.
    RadioDC1 = Place(new QGroupBox(g), "RadioDC1", 96, 128, 65, 49);
    RadioDC1Plus = DirectionGroup(RadioDC1);
    CheckDC2 = Place(new QCheckBox(T(QT_TRANSLATE_NOOP("main_window", "Moteur DC2")), g),
                     "CheckDC2", 16, 192, 81, 17);
    RadioDC2 = Place(new QGroupBox(g), "RadioDC2", 96, 176, 65, 49);
    RadioDC2Plus = DirectionGroup(RadioDC2);
    EditDelais = Place(new QLineEdit(g), "EditDelais", 16, 232, 49, 21);
    LabelDelais =
        StaticText(g, "LabelDelais", 72, 236, T(QT_TRANSLATE_NOOP("main_window", "Délai (en ms)")));
    LabelLabel = StaticText(g, "LabelLabel", 16, 256, T(QT_TRANSLATE_NOOP("main_window", "Label")));
    EditLabel = Place(new QLineEdit(g), "EditLabel", 16, 272, 145, 21);
    LabelDebug =
        StaticText(g, "LabelDebug", 16, 304, T(QT_TRANSLATE_NOOP("main_window", "Debug :")));
    // Both buttons sit directly in the group box, which makes them one exclusive pair.
    RadioON = Place(new QRadioButton(T(QT_TRANSLATE_NOOP("main_window", "On")), g), "RadioON", 64,
                    304, 49, 17);
    RadioOFF = Place(new QRadioButton(T(QT_TRANSLATE_NOOP("main_window", "Off")), g), "RadioOFF",
                     120, 304, 49, 17);
    // Each edit and direction group is named for assistive tools by the text beside it.
    EditNbPas->setAccessibleName(LabelNbPas->text());
    // The unit stands in LabelSpeed2 and is not part of this name.
    EditSpeed->setAccessibleName(LabelSpeed->text());
    EditDelais->setAccessibleName(LabelDelais->text());
    EditLabel->setAccessibleName(LabelLabel->text());
    // The direction boxes have no title, so their names are written out here.
    RadioDC1->setAccessibleName(T(QT_TRANSLATE_NOOP("main_window", "Moteur DC1 : sens")));
    RadioDC2->setAccessibleName(T(QT_TRANSLATE_NOOP("main_window", "Moteur DC2 : sens")));
}

void TForm1::BuildActionPanel() {
    // checkedId of this group is -1 while no button is checked, and ReadPanel passes that on as
    // the action.
    RadioActionItems = new QButtonGroup(RadioAction);
    RadioActionItems->setObjectName(QStringLiteral("RadioActionItems"));
    // The eleven items share the box's height evenly, below its caption.
    const int rowHeight = (329 - 20) / kActionCount;
    for (int i = 0; i < kActionCount; ++i) {
        auto* button =
            new QRadioButton(T(kActionCaptions[static_cast<std::size_t>(i)]), RadioAction);
        button->setObjectName(QStringLiteral("RadioAction%1").arg(i));
        // rowHeight is 309 / 11 = 28 in whole pixels, and a 17-pixel button starts (28 - 17) / 2 =
        // 5 pixels into its row. The first is at y = 23 and the last at 18 + 280 + 5 = 303, ending
        // at 320 within the box's 329.
        button->setGeometry(8, 18 + i * rowHeight + (rowHeight - 17) / 2, 189, 17);
        // The id is the action number, which LoadLineIntoPanel uses to find the button again.
        RadioActionItems->addButton(button, i);
    }
}

} // namespace zunavrex
