# Turns the guide's GitHub-flavoured Markdown into one HTML page: cmark-gfm for the body, with
# its tables (raw HTML kept, for the headings' anchors; a "<" that is text is written "\<" in
# the guide), inside a page that says its language, encoding and title (French unless LANG
# and TITLE say otherwise).
#   cmake -DCMARK=cmark-gfm -DSOURCE=guide.md -DOUTPUT=guide.html [-DLANG=en -DTITLE=...]
#         -P make_guide.cmake
execute_process(COMMAND ${CMARK} --unsafe --extension table ${SOURCE}
                OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(NOT LANG)
  set(LANG fr)
  set(TITLE "Guide de l'utilisateur de Zunavrex")
endif()
if(failed)
  message(FATAL_ERROR "cmark failed on ${SOURCE}")
endif()
file(WRITE ${OUTPUT}
  "<!DOCTYPE html>\n<html lang=\"${LANG}\">\n<head>\n<meta charset=\"utf-8\">\n"
  "<title>${TITLE}</title>\n"
  "<style>table { border-collapse: collapse; } "
  "th, td { border: 1px solid #a0a0a0; padding: 3px 6px; } th { background: #eeeeee; }</style>\n"
  "</head>\n<body>\n${body}</body>\n</html>\n")
