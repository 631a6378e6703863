# Fails when the program named by EXE contains the scripted test services.
file(STRINGS "${EXE}" hits REGEX "ScriptedServices" LIMIT_COUNT 1)
if(hits)
  message(FATAL_ERROR "${EXE} contains the test fake ScriptedServices")
endif()
message(STATUS "${EXE} holds no test fake")
