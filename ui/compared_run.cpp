/*
 * Loads a program from a HEX file or from source, then simulates it or records its behaviour. Both
 * routes through Load end in the same image, start table and origins, so Run and Behaviour need
 * not know which was taken. Both dereference these, so a successful Load must come first.
 */
#include "ui/compared_run.h"

#include "model/program_file.h"
#include "model/text_form.h"

namespace zunavrex {

namespace {

bool EndsWithHex(const std::string& path) {
    if (path.size() < 4) return false;
    // Only ASCII letters are lowered: "A.HEX" gives ".hex" and matches.
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".hex";
}

} // namespace

bool ComparedRun::Load(const std::string& path) {
    sim_.reset();
    error_.clear();
    fileError_.reset();
    if (EndsWithHex(path)) {
        hex_ = std::make_unique<HexReadResult>(ReadHexFile(path));
        if (!hex_->ok) {
            fileError_ = hex_->error;
            return false;
        }
        // image_ and starts_ point into hex_, which must outlive their use.
        image_ = &hex_->image;
        starts_ = &hex_->starts;
        origins_ = std::make_unique<ImageOrigins>(*starts_, *image_);
        return true;
    }
    hex_.reset();
    // A program file or, recognised by its content, a text form.
    std::string bytes;
    Result loaded = ReadWholeFile(path, bytes);
    if (loaded.ok && LooksLikeTextForm(bytes)) {
        loaded = ReadTextForm(bytes, programs_);
        // The text reader gets only the bytes, so the path is put into its first error here.
        if (!loaded.ok) loaded.errors.front().file = path;
    } else if (loaded.ok) {
        loaded = LoadPrograms(programs_, path);
    }
    if (!loaded.ok) {
        fileError_ = loaded.errors.front();
        return false;
    }
    // Only the first non-empty line is kept; a failed compilation leaves FileError() empty.
    compiled_ = CompilePrograms(programs_, [this](const std::string& line) {
        if (error_.empty()) error_ = line;
    });
    if (!compiled_.ok) return false;
    image_ = compiled_.image.get();
    starts_ = &compiled_.starts;
    origins_ = std::make_unique<ImageOrigins>(*starts_, *image_, compiled_.sources, programs_);
    return true;
}

void ComparedRun::Run(int program, const SimOptions& options, std::size_t eventLimit) {
    sim_ = std::make_unique<Simulator>(*image_, *starts_, *origins_, program, options);
    sim_->SetEventLimit(eventLimit);
    sim_->Run();
}

std::vector<BehaviourChange> ComparedRun::Behaviour(int program, const SimOptions& options) const {
    return RecordBehaviour(*image_, *starts_, *origins_, program, options);
}

} // namespace zunavrex
