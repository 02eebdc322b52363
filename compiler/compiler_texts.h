#pragma once
// The compiler's user texts, Windows-1252: the report lines of both passes and of the verifier,
// the HEX writer's and the HEX reader's failures and the image decoder's refusals. Each is a
// whole sentence, written as the user reads it in compiler_texts.cpp, the one place that holds
// them, with numbered placeholders filled by FillText. Positions read "(pgm:P ligne:L)", P the
// 0-based program and L the 1-based line; offsets, bytes and checksums come as their
// upper-case hexadecimal digits, without "0x".

#include "model/fill_text.h"
#include "model/user_message.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zunavrex {

// The report lines. The programs do not fit in the image.
const std::string& SizeMessage();
// A call or jump names a label no line defines; the compiler and the verifier word it alike.
std::string UndefinedLabelMessage(std::string_view name, int program, int line);
// A label is defined on more than one line.
std::string DuplicateLabelMessage(std::string_view name, int program, int line);

// The verifier's lines: its start, its two checks passed, and the count of errors found.
const std::string& VerifyStartLine();
const std::string& LabelsOkLine();
const std::string& FinalOkLine();
std::string VerifySummaryLine(int errors);

// The HEX writer's failures: the template cannot be read (the message names robot.hxx, as the
// editor's template always is), the output cannot be created, or not written in full.
UserMessage NoTemplateMessage();
UserMessage HexCannotCreateMessage();
UserMessage HexWriteFailedMessage();

// The template holds, at line `line`, an end-of-file record, or data where the table and the
// image go; `name` as the message shows it. Captioned as template errors.
UserMessage TemplateEndRecordMessage(const std::string& name, std::size_t line);
UserMessage TemplateReservedDataMessage(const std::string& name, std::size_t line);

// The HEX reader's failures, captioned as read errors: the file cannot be read, it has no
// end-of-file record, or the record at line `line` is faulty.
UserMessage HexCannotOpenMessage();
UserMessage HexNoEndMessage();
UserMessage HexNoColonMessage(std::size_t line);
UserMessage HexLengthMessage(std::size_t line);
UserMessage HexDigitMessage(std::size_t line);
UserMessage HexCountMessage(std::size_t line, unsigned count);
UserMessage HexChecksumMessage(std::size_t line, std::string_view given, std::string_view wanted);
// `address` as "0x" and its digits.
UserMessage HexSecondValueMessage(std::size_t line, std::string_view address);
UserMessage HexEndDataMessage(std::size_t line);
UserMessage HexExtendedSizeMessage(std::size_t line);
UserMessage HexStartSizeMessage(std::size_t line);
UserMessage HexUnknownTypeMessage(std::size_t line, std::string_view type);

// The image decoder's refusals, one sentence each, made a message captioned as import errors
// by ImportMessage. An instruction is placed by its offset and its program.
UserMessage ImportMessage(std::string text);
// An instruction's operand byte holds a value the compiler never writes.
std::string ImportBadOperand(std::string_view offset, int program, std::string_view value);
// The file has no start table.
const std::string& ImportNoTable();
// The table names no program, yet the image holds code.
std::string ImportCodeWithoutProgram(std::string_view offset);
// A program's start lies outside the image, is not 0 for the first program, or lies before the
// start of the program before it.
std::string ImportStartOutsideImage(int program, std::string_view offset);
std::string ImportFirstNotAtZero(int program, std::string_view offset);
std::string ImportStartBefore(int program, std::string_view offset, int previous,
                              std::string_view previousOffset);
// A byte that starts no instruction.
std::string ImportNotInstruction(std::string_view value, std::string_view offset, int program);
// The last program's instruction runs past the image's end.
std::string ImportPastEnd(std::string_view offset, int program);
// The next program starts inside an instruction.
std::string ImportStartInside(int next, std::string_view nextOffset, std::string_view offset,
                              int program);
// A call (or jump) aims outside the image, or where no instruction starts.
std::string ImportTargetOutside(bool call, std::string_view offset, int program,
                                std::string_view target);
std::string ImportTargetNotBoundary(bool call, std::string_view offset, int program,
                                    std::string_view target);

} // namespace zunavrex
