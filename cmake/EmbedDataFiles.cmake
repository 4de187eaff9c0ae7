# Writes OUTPUT: a C++ file defining GameContent::RegisterEmbeddedData(), which registers every
# file of FILES (paths relative to BASE) with Platform::DataFiles, so the program carries its
# authored data with it.
set(body "#include \"Assets/Content/EmbeddedData.h\"\n#include \"Platform/Core/DataFiles.h\"\n\nnamespace\n{\n")
set(registrations "")
set(index 0)
foreach(file ${FILES})
  file(READ ${BASE}/${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char file${index}[] = {${bytes} 0};\n")
  string(APPEND registrations "    Platform::DataFiles::Register(\"${file}\", std::string_view(reinterpret_cast<const char*>(file${index}), ${size}));\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "} // namespace\n\nvoid GameContent::RegisterEmbeddedData()\n{\n${registrations}}\n")
file(WRITE ${OUTPUT}.tmp "${body}")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)
