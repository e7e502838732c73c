*background name=bBlack
@author Two days of water, three days of desert.
