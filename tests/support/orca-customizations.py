# Orca's own settings for the scripts that listen to it (Orca reads this file
# from its data folder at start).
# Every line of the debug log is written at once, so that it survives the end.
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
# No sound card here: speech-dispatcher would block on the first utterance.
# What Orca says is in the debug log all the same.
import speechd
for _name in ("speak", "char", "key", "sound_icon", "cancel", "stop"):
    setattr(speechd.SSIPClient, _name, lambda self, *args, **kwargs: None)
