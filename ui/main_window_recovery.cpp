// The main window's recovery file: written after each change, removed once nothing is left
// unsaved, and offered back at start-up when an editor was killed with work unsaved.

#include "main_window.h"

#include "program_file.h"
#include "recovery_file.h"
#include "text_edge.h"

#include <QFile>

namespace zunavrex {

namespace {

QString RecoveryQuestion() {
    return QStringLiteral(
        "Des modifications non enregistr\u00e9es ont \u00e9t\u00e9 retrouv\u00e9es. "
        "Voulez-vous les r\u00e9cup\u00e9rer ?");
}
QString RecoveryCaption() {
    return QStringLiteral("R\u00e9cup\u00e9ration");
}

} // namespace

void TForm1::UseRecovery(RecoveryFile* recovery) {
    recovery_ = recovery;
    if (recovery_)
        connect(recovery_, &RecoveryFile::WriteFailed, this, &TForm1::RecoveryWriteFailed,
                Qt::QueuedConnection);
    UpdateRecovery();
}

void TForm1::UpdateRecovery() {
    if (!recovery_) return;
    if (state_.Modified)
        recovery_->Write(EncodeProgramFile(programs_));
    else
        recovery_->Remove();
}

void TForm1::RecoveryWriteFailed() {
    // Said once; editing goes on without the recovery file.
    if (recoveryFailureShown_) return;
    recoveryFailureShown_ = true;
    desktop_.ShowError(
        this,
        QStringLiteral("Impossible d'\u00e9crire le fichier de r\u00e9cup\u00e9ration "
                       "'%1' : les modifications ne seront pas prot\u00e9g\u00e9es "
                       "en cas d'arr\u00eat inattendu.")
            .arg(recovery_ ? recovery_->Path() : QString()),
        RecoveryCaption());
}

bool TForm1::OfferRecovery() {
    if (!recovery_) return false;
    for (const QString& stale : recovery_->StaleFiles()) {
        if (!desktop_.ConfirmOkCancel(this, RecoveryQuestion(), RecoveryCaption())) {
            QFile::remove(stale);
            continue;
        }
        programs_.ClearAll();
        const FileResult loaded = LoadPrograms(programs_, state_, LocalPath(stale));
        if (!loaded.ok) ShowMessage(loaded.error);
        ShowProgramZero();
        currentFile_.clear();
        // The work is this editor's now: in its own recovery file, and unsaved.
        ResetHistory(true);
        recovery_->Flush();
        QFile::remove(stale);
        return true;
    }
    return false;
}

} // namespace zunavrex
