// The main window's help: "Aide > Guide de l'utilisateur" (F1), "Qu'est-ce que c'est ?"
// (Shift+F1), the guide opened at a finding's paragraph, "Fichier > Exemples" and the welcome
// box of the first start.

#include "editor/examples.h"
#include "editor/text_edge.h"
#include "model/program_file.h"
#include "ui/desktop/ui_texts.h"
#include "ui/dialogs/guide_anchors.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/welcome_box.h"
#include "ui/main_window/main_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QWhatsThis>

namespace zunavrex {

void TForm1::GuideClick() {
    OpenGuideAt(QString());
}

void TForm1::OpenGuideAt(const QString& anchor) {
    if (!guide_) guide_ = new GuideWindow(GuidePath(desktop_.ExecutableDir()), this);
    guide_->OpenAt(anchor);
}

void TForm1::OpenGuideForFinding(const QString& findingLine) {
    OpenGuideAt(GuideAnchorForFinding(findingLine));
}

void TForm1::WhatsThisClick() {
    QWhatsThis::enterWhatsThisMode();
}

void TForm1::RefreshExamplesMenu() {
    Exemples1->clear();
    const std::vector<Example> examples = FindExamples(desktop_.ExecutableDir());
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const Example example = examples[i];
        QAction* open = Exemples1->addAction(example.title);
        open->setObjectName(QStringLiteral("Exemple%1").arg(i + 1));
        // What the example shows, before it is opened.
        open->setToolTip(example.description);
        connect(open, &QAction::triggered, this, [this, example] { OpenExample(example.path); });
    }
}

void TForm1::OpenExample(const QString& path) {
    if (!MayDiscardChanges()) return;
    ProgramSet loaded;
    const Result read = LoadPrograms(loaded, LocalPath(path));
    if (!read.ok) {
        ShowMessage(read.errors.front());
        return;
    }
    // The example belongs to no file of the user's: a save asks for a name, so the installed
    // example is never written over.
    session_.TakePrograms(std::move(loaded), EditorSession::Source::Example);
    // What the example is and what it shows: its title said, its description beside it.
    const QString file = QFileInfo(path).absoluteFilePath();
    for (const Example& example : FindExamples(desktop_.ExecutableDir()))
        if (QFileInfo(example.path).absoluteFilePath() == file) {
            Say(ui_texts::ExampleOpened(example.title));
            StatusResult->setToolTip(example.description);
            StatusResult->setAccessibleDescription(example.description);
            return;
        }
    Say(ui_texts::ExampleOpened(QFileInfo(path).completeBaseName()));
}

void TForm1::OfferWelcome(QSettings& settings) {
    FollowWelcome(ShowWelcomeIfDue(this, settings, desktop_));
}

void TForm1::WelcomeClick() {
    if (QSettings* settings = session_.Settings())
        FollowWelcome(ShowWelcome(this, *settings, desktop_));
}

void TForm1::FollowWelcome(WelcomeBox::Choice choice) {
    switch (choice) {
    case WelcomeBox::Choice::FirstExample: {
        const std::vector<Example> examples = FindExamples(desktop_.ExecutableDir());
        if (!examples.empty()) OpenExample(examples.front().path);
        break;
    }
    case WelcomeBox::Choice::Guide:
        GuideClick();
        break;
    case WelcomeBox::Choice::Close:
        break;
    }
}

} // namespace zunavrex
