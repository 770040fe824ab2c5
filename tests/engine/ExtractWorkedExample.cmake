# Takes the worked example of docs/architecture.md (the header, the source
# and the scene) out of the page, so that the test compiles what the page
# shows. Run at build time: -DDOC=<architecture.md> -DOUT=<folder>.
file(READ "${DOC}" doc)

function(take_block start_marker end_marker out_var)
  string(FIND "${doc}" "${start_marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOC}: the worked example has no block starting with \"${start_marker}\"")
  endif()
  string(LENGTH "${start_marker}" skip)
  math(EXPR from "${at} + ${skip}")
  string(SUBSTRING "${doc}" ${from} -1 rest)
  string(FIND "${rest}" "${end_marker}" len)
  string(SUBSTRING "${rest}" 0 ${len} body)
  set(${out_var} "${body}" PARENT_SCOPE)
endfunction()

take_block("```cpp\n// story/levels/Lamp.h\n" "```" header)
take_block("```cpp\n// story/levels/Lamp.cpp\n" "```" source)
take_block("```yaml\n- name: Lamp\n" "```" scene)

file(WRITE "${OUT}/Lamp.h" "${header}")
file(WRITE "${OUT}/Lamp.cpp" "#include \"Lamp.h\"\n${source}")
file(WRITE "${OUT}/lamp_objects.yaml" "- name: Lamp\n${scene}")
