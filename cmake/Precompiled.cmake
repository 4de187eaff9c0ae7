# Precompiled headers for the suites: GoogleTest with its mocks, glm, nlohmann-json and the
# standard library are parsed once per build instead of once per test source. Only headers from
# outside the project go in, so a source still includes what it uses. The engine and the game
# have none: with GCC, loading a header of that size costs their many small sources more than
# it saves (measured: a small engine source 0.3 s without, 0.8 s with one).
function(racer_test_pch target)
  if(RACER_PCH)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional> <string>
      <string_view> <vector> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>
      <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()

# Reuses the header built for `from` (same compiler flags and definitions).
function(racer_use_pch target from)
  if(RACER_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
