# The engine's and the game's sources are compiled in batches (unity builds): one compiler run
# reads the headers a batch shares (glm, nlohmann-json, Bullet, the engine's own) once instead of
# once per file. So no two sources of one library may define the same name at file scope, in an
# anonymous namespace included: the batches change as files come and go.
set(RACER_UNITY_BATCH 40 CACHE STRING "Sources of a library compiled together in one unity batch")

function(racer_unity_library target)
  if(RACER_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RACER_UNITY_BATCH})
  endif()
endfunction()
