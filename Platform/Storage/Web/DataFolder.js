// The browser's data folder: SDL puts a browser's preference path under /libsdl, which lives in
// IndexedDB. It is copied in before the program starts (main waits on it), and copied out after
// every save, one copy at a time: a save made while one runs starts another when it ends.
(function () {
  var root = '/libsdl';
  var running = false;
  var again = false;
  Module['dataFolderCopies'] = 0;
  Module['dataFolderCopying'] = function () { return running || again; };

  function copyOut() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error)
        err('data folder: not copied to IndexedDB: ' + error);
      else
        Module['dataFolderCopies']++;
      if (again) {
        again = false;
        copyOut();
      }
    });
  }
  Module['syncDataFolder'] = copyOut;

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency('data folder');
    FS.syncfs(true, function (error) {
      if (error)
        err('data folder: not read from IndexedDB, starting without saves: ' + error);
      removeRunDependency('data folder');
    });
  }]);
})();
