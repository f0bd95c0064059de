# cmake -DFOLDER=<looks folder> -DOUTPUT=<file> -P join_style.cmake
# Joins the look files of FOLDER, in file-name order, under one ToxBackground root.
file(GLOB looks ${FOLDER}/*.txt)
list(SORT looks)
set(text "object : ToxBackground\n")
foreach(look IN LISTS looks)
  file(READ ${look} content)
  string(APPEND text "${content}")
endforeach()
string(APPEND text "end\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
