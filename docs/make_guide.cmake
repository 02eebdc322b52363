# Turns the guide's Markdown into one HTML page: cmark for the body (raw HTML kept, for the
# headings' anchors), inside a page that says its encoding and title.
#   cmake -DCMARK=cmark -DSOURCE=guide.md -DOUTPUT=guide.html -P make_guide.cmake
execute_process(COMMAND ${CMARK} --unsafe ${SOURCE} OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark failed on ${SOURCE}")
endif()
file(WRITE ${OUTPUT}
  "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
  "<title>Guide de l'utilisateur de Zunavrex</title>\n</head>\n<body>\n${body}</body>\n</html>\n")
