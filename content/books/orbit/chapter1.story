*background name=bBlack
@author You know that voice.
