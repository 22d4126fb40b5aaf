[TFormMain]
Flags=0
ShowCmd=3
PixelsPerInch=96
MinMaxPos=-1,-1,-1,-1
NormPos_1920x1080=10,20,810,620
NormPos=1 2 3
lvDraws.Column0=40
lvDraws.Column1=-3
lvDraws.SortType=2,1
DrawsExclude=12
[TFormOther]
lvX.SortType=a,b
