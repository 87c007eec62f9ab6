# The sample account SAMPLE.TVL, written at build time beside the program by make_sample_account
# on the core's account writer (target sample_account). The native build builds the tool as one of
# its programs; the cross build builds it for this machine (CMakeLists.txt here) and runs that.
set(SAMPLE_TOOL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SAMPLE_TOOL_SOURCES ${SAMPLE_TOOL_DIR}/SampleAccount.cpp ${SAMPLE_TOOL_DIR}/MakeSampleAccount.cpp)
set(SAMPLE_ACCOUNT_FILE ${CMAKE_BINARY_DIR}/SAMPLE.TVL)

if(NOT CMAKE_CROSSCOMPILING)
  add_executable(make_sample_account ${SAMPLE_TOOL_SOURCES})
  target_include_directories(make_sample_account PRIVATE ${SAMPLE_TOOL_DIR})
  target_link_libraries(make_sample_account PRIVATE tarvellan_core)
  set(SAMPLE_TOOL $<TARGET_FILE:make_sample_account>)
  set(SAMPLE_TOOL_TARGET make_sample_account)
else()
  include(ExternalProject)
  set(SAMPLE_TOOL_BUILD ${CMAKE_BINARY_DIR}/host-tools)
  set(SAMPLE_TOOL ${SAMPLE_TOOL_BUILD}/make_sample_account)
  set(SAMPLE_TOOL_TARGET sample_tool_host)
  string(REPLACE ";" "|" host_subsystems "${TARVELLAN_SUBSYSTEMS}")
  # The flags a release build sets for the cross compiler and linker are not the host's.
  ExternalProject_Add(sample_tool_host
    SOURCE_DIR ${SAMPLE_TOOL_DIR}
    BINARY_DIR ${SAMPLE_TOOL_BUILD}
    LIST_SEPARATOR |
    CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=LDFLAGS
                      ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
                      -DCMAKE_BUILD_TYPE=Release -DTARVELLAN_SRC=${CMAKE_SOURCE_DIR}/src
                      -DTARVELLAN_SUBSYSTEMS=${host_subsystems}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${SAMPLE_TOOL})
endif()

add_custom_command(OUTPUT ${SAMPLE_ACCOUNT_FILE}
  COMMAND ${SAMPLE_TOOL} ${SAMPLE_ACCOUNT_FILE}
  DEPENDS ${SAMPLE_TOOL_TARGET} ${SAMPLE_TOOL}
  COMMENT "Writing the sample account SAMPLE.TVL"
  VERBATIM)
add_custom_target(sample_account ALL DEPENDS ${SAMPLE_ACCOUNT_FILE})
