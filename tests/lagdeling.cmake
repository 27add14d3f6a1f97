# The folders of the program depend downwards only. From the top:
#   menu > flight > prep > diagrams > results > ui > platform > score > physics > text
# A file may include from its own folder and from folders below it; an
# include of a folder above its own, or of a folder not in the order, fails.
#
#   cmake -DKILDE=<source tree> -P lagdeling.cmake      checks the tree
#   cmake -DPROVE=<empty folder> -P lagdeling.cmake     checks that a tree with
#                                                        an upward include fails

set(REKKEFOLGE menu flight prep diagrams results ui platform score physics text)

# Sets `feil` in the caller to the list of offending includes below `rot`.
function(sjekk_lagdeling rot feil)
  set(funnet "")
  foreach(mappe IN LISTS REKKEFOLGE)
    list(FIND REKKEFOLGE ${mappe} egen)
    file(GLOB_RECURSE filer "${rot}/${mappe}/*.h" "${rot}/${mappe}/*.cpp")
    foreach(fil IN LISTS filer)
      file(STRINGS "${fil}" linjer REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
      foreach(linje IN LISTS linjer)
        string(REGEX MATCH "\"([^\"]+)\"" _ "${linje}")
        set(sti "${CMAKE_MATCH_1}")
        if(NOT sti MATCHES "/")
          continue()
        endif()
        string(REGEX REPLACE "/.*" "" maal "${sti}")
        list(FIND REKKEFOLGE ${maal} nivaa)
        file(RELATIVE_PATH navn "${rot}" "${fil}")
        if(nivaa EQUAL -1)
          list(APPEND funnet "${navn}: \"${sti}\" is in no folder of the order")
        elseif(nivaa LESS egen)
          list(APPEND funnet "${navn}: \"${sti}\" lies above ${mappe}/")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${feil} "${funnet}" PARENT_SCOPE)
endfunction()

if(DEFINED PROVE)
  file(REMOVE_RECURSE "${PROVE}")
  file(WRITE "${PROVE}/ui/nede.h" "#include \"platform/twips.h\"\n#include \"menu/oppe.h\"\n")
  file(WRITE "${PROVE}/menu/oppe.h" "#include \"ui/nede.h\"\n")
  file(WRITE "${PROVE}/physics/ren.cpp" "#include \"tests/hjelp.h\"\n")
  sjekk_lagdeling("${PROVE}" feil)
  list(LENGTH feil antall)
  set(ventet "ui/nede.h: \"menu/oppe.h\" lies above ui/"
             "physics/ren.cpp: \"tests/hjelp.h\" is in no folder of the order")
  foreach(linje IN LISTS ventet)
    list(FIND feil "${linje}" plass)
    if(plass EQUAL -1)
      message(FATAL_ERROR "the check missed: ${linje}\nit found: ${feil}")
    endif()
  endforeach()
  if(NOT antall EQUAL 2)
    message(FATAL_ERROR "the check found ${antall} faults, not 2: ${feil}")
  endif()
  file(REMOVE_RECURSE "${PROVE}")
  return()
endif()

sjekk_lagdeling("${KILDE}" feil)
if(feil)
  list(JOIN feil "\n  " tekst)
  message(FATAL_ERROR "Includes against the folder order:\n  ${tekst}")
endif()
