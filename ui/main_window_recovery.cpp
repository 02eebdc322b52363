// The main window's recovery file: written after each change, removed once nothing is left
// unsaved, and offered back at start-up when an editor was killed with work unsaved.

#include "ui/main_window.h"

#include "model/program_file.h"
#include "ui/recovery_file.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"

#include <QFile>

namespace zunavrex {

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

void TForm1::RecoveryWriteFailed(int error) {
    // Said once; editing goes on without the recovery file.
    if (recoveryFailureShown_) return;
    recoveryFailureShown_ = true;
    const QString path = recovery_ ? recovery_->Path() : QString();
    desktop_.ShowError(this, ui_texts::RecoveryWriteFailed(path), ui_texts::RecoveryCaption(),
                       FailureDetail(path, error));
}

bool TForm1::OfferRecovery() {
    if (!recovery_) return false;
    for (const QString& stale : recovery_->StaleFiles()) {
        if (!desktop_.ConfirmOkCancel(this, ui_texts::RecoveryQuestion(),
                                      ui_texts::RecoveryCaption())) {
            QFile::remove(stale);
            continue;
        }
        programs_.ClearAll();
        const Result loaded = LoadPrograms(programs_, LocalPath(stale));
        if (loaded.ok)
            state_.Modified = false;
        else
            ShowMessage(loaded.errors.front());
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
