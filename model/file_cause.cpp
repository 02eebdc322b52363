/*
 * Maps an error number to a short French cause, its accented letters written as hex escapes; a
 * number without a case of its own is shown in digits after a general phrase.
 */
#include "file_cause.h"

#include "replacement_file.h"

#include <cerrno>

namespace zunavrex {

std::string FileCause(int error) {
    switch (error) {
    case ENOENT:
        return "fichier ou dossier introuvable";
    case ENOTDIR:
        return "un \xE9l\xE9ment du chemin n'est pas un dossier";
    case EACCES:
    case EPERM:
        // The literal is split because a hex escape takes in each hex digit that follows: unsplit,
        // the final e would join the escape and make 0xE9E, too large for a char.
        return "permission refus\xE9"
               "e";
    case EROFS:
        return "syst\xE8me de fichiers en lecture seule";
    case ENOSPC:
    case EDQUOT:
        return "disque plein";
    case ENAMETOOLONG:
        return "nom trop long";
    case EISDIR:
        return "c'est un dossier";
    case EFBIG:
        return "fichier trop grand";
    case ELOOP:
        return "trop de liens symboliques";
    case EIO:
        return "erreur d'entr\xE9"
               "e-sortie";
    case EMFILE:
    case ENFILE:
        return "trop de fichiers ouverts";
    case ReplacementFile::kNotRegularFile:
        return "ce n'est pas un fichier ordinaire";
    default:
        return "erreur syst\xE8me " + std::to_string(error);
    }
}

} // namespace zunavrex
