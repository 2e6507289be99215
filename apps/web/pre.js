// The page's address as the program's options: "?level=Bridges7,60&frames=90" gives
// --level Bridges7 60 --frames 90 (a key without a value is a flag).
Module['arguments'] = (function() {
  var args = [];
  new URLSearchParams(location.search).forEach(function(value, key) {
    args.push('--' + key);
    if (value !== '') args.push.apply(args, value.split(','));
  });
  return args;
})();
